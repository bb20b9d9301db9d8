#pragma once
// The pictures of the category chooser and the splash, drawn at run time:
// a simple silhouette of each category's fruiting bodies on a soft ground.
#include <QPixmap>
#include <QSize>

#include "store/CategoryTable.h"

namespace mainwindow {

inline constexpr QSize kChooserPictureSize{140, 100};
inline constexpr QSize kSplashSize{536, 366};

QPixmap CategoryPicture(store::CategoryIndex category, QSize size = kChooserPictureSize);
QPixmap SplashPicture(QSize size = kSplashSize);
// Stand-in for the welcome photograph when the data folder has none.
QPixmap WelcomePlaceholder(QSize size);

}  // namespace mainwindow
