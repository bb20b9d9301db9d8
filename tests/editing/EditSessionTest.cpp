// The edit session on its own: sequences of the operations the form, the save
// steps and the save question run, and what each sequence allows next.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing/EditSession.h"
#include "matching/MatchState.h"

namespace {

using editing::EditSession;
using Op = std::function<void(EditSession&)>;

// Each Op wraps one session call, so that a case in the table can give its steps as plain data and
// run them in order.
const Op beginCharacters = [](EditSession& s) { s.BeginCharacters(); };
const Op beginDescription = [](EditSession& s) { s.BeginDescription(); };
const Op openFields = [](EditSession& s) { s.OpenFields(); };
const Op answered = [](EditSession& s) { s.DescriptionAnswered(); };
const Op charactersSaved = [](EditSession& s) { s.CharactersSaved(); };
const Op settleFailed = [](EditSession& s) { s.SettleFailed(); };
const Op settled = [](EditSession& s) { s.Settled(); };
const Op abandon = [](EditSession& s) { s.Abandon(); };
const Op clearFields = [](EditSession& s) { s.ClearFields(); };
// Operations with an argument are built by a function. The lambda captures by value because the
// parameter is gone by the time the Op runs.
Op tick(std::int16_t mode) {
    return [mode](EditSession& s) { s.ChangeCharacters(mode); };
}
// Passing differs as false stands for text typed back to what it was, which takes the field's mark
// away again.
Op type(int field, bool differs = true) {
    return [field, differs](EditSession& s) { s.ChangeField(field, differs); };
}
Op arrow(std::int16_t mode) {
    return [mode](EditSession& s) { s.StepSpecies(mode); };
}
Op descriptionSaved(bool saved) {
    return [saved](EditSession& s) { s.EndDescriptionSave(saved); };
}

TEST(EditSession, EachSequenceSaysWhatMayHappenNext) {
    using namespace matching;
    // The cases come in pairs or runs that differ by one step, so a wrong flag points at the
    // operation that caused it. For example, a new species' tick asks nothing while its
    // description is pending, asks about the characters once the description is saved, and is
    // forgotten when beginCharacters follows. If the description is not saved, its question
    // returns with the typed marks intact.
    const struct {
        const char* name;
        std::vector<Op> ops;
        // The mode is not an operation on the session; it is only passed to the two questions. The
        // same tick asks about characters in ChangeCharacters and asks nothing in Identify.
        std::int16_t mode;        // the form's mode when the next step comes
        bool asksDescription;     // settling asks about the description first
        // Independent of the column before it: after CANCEL the question is no longer asked, yet
        // the fields still count as edited.
        bool fieldsEdited;        // ... with the question (else as a silent No)
        bool asksCharacters;      // settling asks whether to save the characters
        // False only after an arrow in the change mode, where the form stays for the next species.
        // A failed save or a finished settle sets it back to true.
        bool unloads;             // the form unloads after the question
        bool typingCounts;        // typing in a field is an edit
    } cases[] = {
        {"nothing begun", {}, ChangeCharacters, false, false, false, true, false},
        {"characters ticked", {beginCharacters, tick(ChangeCharacters)}, ChangeCharacters, false, false, true, true, false},
        {"a tick while identifying is no edit", {tick(Identify)}, ChangeCharacters, false, false, false, true, false},
        {"nor a click the show mode puts back", {tick(ShowCharacters)}, ChangeCharacters, false, false, false, true, false},
        {"ticked, then asked in identify", {tick(ChangeCharacters)}, Identify, false, false, false, true, false},
        {"ticked and saved", {tick(ChangeCharacters), charactersSaved}, ChangeCharacters, false, false, false, true, false},
        {"the next species loaded", {tick(ChangeCharacters), beginCharacters}, ChangeCharacters, false, false, false, true, false},
        {"an arrow in the change mode", {tick(ChangeCharacters), arrow(ChangeCharacters)}, ChangeCharacters, false, false, true, false, false},
        {"an arrow in the show mode", {arrow(ShowCharacters)}, ShowCharacters, false, false, false, true, false},
        {"an arrow, then a save failed", {tick(ChangeCharacters), arrow(ChangeCharacters), settleFailed}, ChangeCharacters, false, false, true, true, false},
        {"settled", {tick(ChangeCharacters), charactersSaved, arrow(ChangeCharacters), settled}, ChangeCharacters, false, false, false, true, false},
        {"edit description begun", {beginDescription}, EditDescription, true, false, false, true, false},
        {"its fields on the form", {beginDescription, openFields}, EditDescription, true, false, false, true, true},
        {"a field typed", {beginDescription, openFields, type(3)}, EditDescription, true, true, false, true, true},
        {"typed and taken back", {beginDescription, openFields, type(3), type(3, false)}, EditDescription, true, false, false, true, true},
        {"typed before the fields opened", {beginDescription, type(3), openFields}, EditDescription, true, false, false, true, true},
        {"the form emptied", {beginDescription, openFields, type(3), clearFields}, EditDescription, true, false, false, true, true},
        {"a field beyond the last", {beginDescription, openFields, type(21), type(-1)}, EditDescription, true, false, false, true, true},
        {"CANCEL", {beginDescription, openFields, type(3), answered}, EditDescription, false, true, false, true, true},
        {"description asked about in identify", {beginDescription, openFields, type(3)}, Identify, false, true, false, true, true},
        {"a new species ticked before DONE", {beginDescription, openFields, tick(AddSpecies), type(1)}, AddSpecies, true, true, false, true, true},
        {"its description saved", {beginDescription, openFields, tick(AddSpecies), answered, descriptionSaved(true)}, AddSpecies, false, false, true, true, false},
        {"its characters shown", {beginDescription, openFields, tick(AddSpecies), answered, descriptionSaved(true), beginCharacters}, AddSpecies, false, false, false, true, false},
        {"its description not saved", {beginDescription, openFields, type(1), answered, descriptionSaved(false)}, AddSpecies, true, true, false, true, true},
        {"a new description forgets old ticks", {tick(AddSpecies), beginDescription, openFields}, AddSpecies, true, false, false, true, true},
        {"the form unloaded", {beginDescription, openFields, type(1), tick(AddSpecies), abandon}, AddSpecies, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case, so no case depends on the ones before it.
        EditSession s;
        for (const Op& op : c.ops) op(s);
        EXPECT_EQ(s.AsksAboutDescription(c.mode), c.asksDescription);
        EXPECT_EQ(s.FieldsEdited(), c.fieldsEdited);
        EXPECT_EQ(s.AsksAboutCharacters(c.mode), c.asksCharacters);
        EXPECT_EQ(s.UnloadsAfterSettle(), c.unloads);
        // Typing counts exactly while the fields are open, so this one flag stands for the last
        // column.
        EXPECT_EQ(s.FieldsOpen(), c.typingCounts);
    }
}

TEST(EditSession, TextsThePutsInAreNoTypingAndKeepTheMarks) {
    EditSession s;
    s.BeginDescription();
    s.OpenFields();
    // This mark is set before the texts are put in, so that the test can see whether it survives.
    s.ChangeField(2, true);
    {
        // The returned hold has to be kept in a named variable: the fields stay closed until the
        // closing brace, while a temporary would end at the semicolon.
        const auto putting = s.PutFields();
        EXPECT_FALSE(s.FieldsOpen());
        // With the fields open, this call would take away the mark on field 2 and the next would
        // set one on field 5. During the hold both are ignored, which the last two checks confirm.
        s.ChangeField(2, false);
        s.ChangeField(5, true);
    }
    // The end of the hold opens the fields again without a new OpenFields.
    EXPECT_TRUE(s.FieldsOpen());
    EXPECT_TRUE(s.FieldChanged(2));
    EXPECT_FALSE(s.FieldChanged(5));
}

// The save question runs once at a time: a settle the question itself leads
// to (the form's unload), or one while the list is refilled with the edit
// kept, asks nothing; an inner hold ending does not end an outer one.
TEST(EditSession, SettlingDoesNotNestAndHoldsEndInAnyOrder) {
    EditSession s;
    {
        auto outer = s.Settle();
        // Settle returns a hold that tests false when it is refused. The rest of the block needs a
        // granted one, hence ASSERT.
        ASSERT_TRUE(outer);
        EXPECT_TRUE(s.Settling());
        {
            const auto kept = s.KeepUnsettled();
            // Refused, and the empty hold it returns ends right here. That must not end the outer
            // settle, which the check after the block confirms.
            EXPECT_FALSE(s.Settle());
        }
        EXPECT_TRUE(s.Settling());
        // The inner hold is gone, so this refusal comes from the outer settle alone.
        EXPECT_FALSE(s.Settle());
    }
    EXPECT_FALSE(s.Settling());
    {
        // Here no settle is running, so keeping the edit unsettled is shown to be enough on its
        // own to refuse one.
        const auto kept = s.KeepUnsettled();
        EXPECT_FALSE(s.Settle());
    }
    // Granted, because every hold has ended. This one is a temporary that ends with the statement,
    // so the session is no longer settling on the next line.
    EXPECT_TRUE(s.Settle());
    EXPECT_FALSE(s.Settling());
}

TEST(EditSession, AHoldEndsWhenAnExceptionLeavesItsScope) {
    EditSession s;
    try {
        const auto settling = s.Settle();
        // Leaving the block by a throw destroys the hold during unwinding. The type thrown does
        // not matter, as long as the handler below catches it.
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(s.Settling());
    // If the hold had outlived the exception, later settles would be refused and the save question
    // would not be asked again.
    EXPECT_TRUE(s.Settle());
}

TEST(EditSession, AReReadIsAnsweredByOneRefill) {
    EditSession s;
    // A new session has nothing outdated, so taking the mark gives false.
    EXPECT_FALSE(s.TakeListOutdated());
    s.CategoryReread();
    // ListOutdated only looks, whereas TakeListOutdated also clears the mark. After one re-read
    // the first take therefore gives true and the second false, and the list is refilled once.
    EXPECT_TRUE(s.ListOutdated());
    EXPECT_TRUE(s.TakeListOutdated());
    EXPECT_FALSE(s.TakeListOutdated());
}

}  // namespace
