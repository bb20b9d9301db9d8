#pragma once
// Where the entry forms' shape pictures are found: compiled into the program
// from entryforms/pictures/pictures.qrc, under one resource prefix.
#include <string>

#include "entryforms/defs/EntryFormDefinition.h"

namespace entryforms::defs {

inline constexpr const char* kPictureResourcePrefix = ":/entryforms/pictures/";

// ":/entryforms/pictures/capshape.png" for imgCapShape; empty for a picture
// without a file.
inline std::string PictureResource(const PictureDefinition& picture) {
    return picture.File.empty() ? std::string() : kPictureResourcePrefix + picture.File;
}

}  // namespace entryforms::defs
