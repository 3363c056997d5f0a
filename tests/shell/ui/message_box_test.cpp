/*
 * Shows message boxes on a simulated desk and checks their buttons, texts, input, timing and
 * printing. Since ShowMessageBox returns its answer when the box is gone, each test first queues
 * what shall happen in the box, with AnswerBox or HandleBox, and then makes the call. Button
 * results count from 0 and list positions from 1, so a list answer of 0 means that nothing was
 * chosen.
 */
#include <QLineEdit>
#include <QScreen>

#include <gmock/gmock.h>

#include "support/desk/desk.h"
#include "support/sheets/plain_text.h"
#include "texts/common.h"

namespace velquo {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets `time` pass under an open box, and answers with the second button unless the box has closed by itself.
void LetTimePass(Desk& desk, std::chrono::milliseconds time) {
  // The handler runs after this function has returned, once the box is open. It therefore copies
  // the time, while the desk is held by reference and has to outlive the box.
  desk.HandleBox([&desk, time](WindowDriver& box) {
    desk.System.Advance(time);
    // Advancing the simulated clock does not run the event loop. This real wait does, which gives
    // the box the chance to close before IsOpen is asked.
    QTest::qWait(250);
    if (box.IsOpen()) box.Click("But1(1)");
  });
}

TEST(MessageBox, AnswersWithThePositionOfTheButton) {
  Desk desk;
  desk.AnswerBox(2);
  EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox({.Text = "?", .Buttons = ButtonSet::OkCancelClear}).MessageBoxResult, 2);
  EXPECT_THAT(desk.Boxes[0].Buttons, ElementsAre("Aceptar", "Cancelar", "Borrar"));
  EXPECT_EQ(desk.Boxes[0].Title, "Velquo Orbena");
}

TEST(MessageBox, BreaksALineAtCrLfCrAndLfAlike) {
  Desk desk;
  desk.HandleBox([](WindowDriver& box) {
    // The pair CR LF counts as one break, but LF followed by CR LF counts as two, which leaves the
    // empty line between c and d.
    EXPECT_EQ(box.Find<QLabel>("Label2").text(), "a\nb\nc\n\nd");
    box.Click("But1(0)");
  });
  desk.Shell.Boxes.ShowMessageBox({.Text = "a\r\nb\rc\n\r\nd"});
}

TEST(MessageBox, IsWorkedByTabAndSpaceAndCannotBeEscaped) {
  Desk desk;
  desk.HandleBox([](WindowDriver& box) {
    box.Press(Qt::Key_Escape);
    box.Close();
    EXPECT_TRUE(box.IsOpen());
    // Tab moves from the first button to the second and Space presses it, hence the answer 1.
    box.Press(Qt::Key_Tab);
    box.Press(Qt::Key_Space);
  });
  EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox({.Buttons = ButtonSet::YesNo}).MessageBoxResult, 1);
}

TEST(MessageBox, TypesTheDecimalSeparatorExceptInFreeText) {
  Desk desk(Language::Spanish, ',');
  for (const auto& [freeText, expected] : {std::pair{false, "Dr, Ruiz, 10h"}, {true, "Dr. Ruiz, 10h"}}) {
    // The final carriage return accepts the box. The typed text takes the place of the default,
    // and without FreeText its point turns into the comma of this desk.
    desk.HandleBox([](WindowDriver& box) { box.Type("Dr. Ruiz, 10h\r"); });
    const BoxRequest request{.Style = BoxStyle::TextInput, .InputBoxDefault = "replaced", .FreeText = freeText};
    EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox(request).InputBoxAnswer, expected);
  }
}

TEST(MessageBox, AListAnswersOnlyAChosenEntry) {
  Desk desk;
  const BoxRequest request{.Style = BoxStyle::ListInput, .InputBoxDefault = "Choose", .ListEntries = {"one", "two"}};
  EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox(request).ListPosition, 0);
  // The entry at index 1 is reported as position 2. Typing over it after the choice takes the
  // choice back, so the answer is 0 again.
  for (const auto& [typedOver, position] : {std::pair{false, 2}, {true, 0}}) {
    desk.HandleBox([typedOver](WindowDriver& box) {
      box.Select("mboxlist", 1);
      if (typedOver) box.Fill("mboxlist", "zzz");
      box.Click("But1(0)");
    });
    EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox(request).ListPosition, position);
  }
}

TEST(MessageBox, ClosesItselfOnlyWhenItMay) {
  struct Case {
    const char* Name;
    int Preference;
    BoxRequest Request;
    std::chrono::milliseconds Passes;
    bool Closes;
  };
  const Case kCases[] = {
      {"never by default", 0, {}, 1h, false},
      {"after two seconds", 1, {}, 2100ms, true},
      {"not before its time", 3, {}, 9s, false},
      {"not with a text input", 1, {.Style = BoxStyle::TextInput}, 1h, false},
      {"not when it would destroy data", 1, {.MayCloseItself = false}, 1h, false},
      {"the alarm always does", 0, {.Title = Txt::AlarmTitle.In(Language::Spanish)}, 16s, true},
  };
  Desk desk;
  // Each case is copied because its request still gets its buttons. With Yes and No in each box
  // the result tells the two endings apart: 0 for a box that closed itself, 1 for the second
  // button pressed by LetTimePass. The alarm case differs from the default request in its title,
  // and that closes it within 16 s although the preference is 0.
  for (Case test : kCases) {
    desk.Shell.Settings.MessageAutoCloseDelay = test.Preference;
    test.Request.Buttons = ButtonSet::YesNo;
    LetTimePass(desk, test.Passes);
    EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox(test.Request).MessageBoxResult, test.Closes ? 0 : 1) << test.Name;
  }
}

TEST(MessageBox, ASecondBoxLeavesTheFirstOneItsInputAndItsAnswer) {
  Desk desk;
  desk.HandleBox([&](WindowDriver& question) {
    question.Type("kept");
    // The second box opens while the first still waits in its handler. Each call returns its own
    // BoxAnswer, so "alarm" must not appear in the answer to "name?", nor may the typed "kept" be
    // lost.
    EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox({.Text = "alarm"}).LastMessageText, "alarm");
    question.Click("But1(1)");
  });
  const BoxAnswer answer =
      desk.Shell.Boxes.ShowMessageBox({.Text = "name?", .Style = BoxStyle::TextInput, .Buttons = ButtonSet::OkCancel});
  EXPECT_EQ(answer.MessageBoxResult, 1);
  EXPECT_EQ(answer.InputBoxAnswer, "kept");
  EXPECT_EQ(answer.LastMessageText, "name?");
}

TEST(MessageBox, KeepsItsButtonsOnTheScreenUnderAVeryLongText) {
  Desk desk;
  desk.HandleBox([](WindowDriver& box) {
    EXPECT_TRUE(box.Window().screen()->geometry().contains(box.Window().geometry()));
    box.Click("But1(0)");
  });
  desk.Shell.Boxes.ShowMessageBox({.Text = QString("line\r").repeated(500)});
}

TEST(MessageBox, ClipsNoButtonOrErrorTextInAnyLanguage) {
  for (const Language language : kLanguages) {
    Desk desk(language);
    // Walks through the button sets by number, which relies on WebContinue being the last of them.
    // The error code moves along with the set, so the texts vary as well.
    for (int set = 0; set <= static_cast<int>(ButtonSet::WebContinue); ++set) {
      desk.HandleBox([](WindowDriver& box) {
        EXPECT_THAT(box.ClippedTexts(), IsEmpty());
        box.Click("But1(0)");
      });
      desk.Shell.Boxes.ShowErrorMessage(static_cast<ErrorCode>(37 + set), {.Buttons = static_cast<ButtonSet>(set)});
    }
  }
}

TEST(ErrorBox, NamesToolAndOperationAndSoundsUnlessItAsksForText) {
  Desk desk(Language::English);
  desk.Shell.Session.CurrentToolName = "Tool";
  desk.Shell.Session.CurrentOperationName = "Work";
  const BoxAnswer answer = desk.Shell.Boxes.ShowErrorMessage(ErrorCode::InvalidEntry, {.MessageSoundId = Sound::Duck});
  desk.Shell.Boxes.ShowErrorMessage(ErrorCode::InvalidTimeTryAgain, {.Style = BoxStyle::TextInput});
  EXPECT_EQ(desk.Boxes[0].Title, "Velquo  -  Tool  -  Work");
  EXPECT_EQ(desk.Boxes[0].Text, "Error:  Incorrect Entry.");
  EXPECT_THAT(desk.Sounds.Played, ElementsAre("pato.wav"));

  // The answer of the first box is printed although another box was shown since: the text comes
  // from the answer handed in. The box has two spaces after the colon, the line read back from the
  // paper one.
  desk.Shell.Boxes.PrintLastMessage(answer);
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)), Contains("Error: Incorrect Entry."));
}

TEST(PrintableBox, OffersPrintAndPrintsOnlyWhenAsked) {
  Desk desk(Language::English);
  desk.AnswerBox(0);
  desk.Shell.Boxes.ShowPrintableMessage({.Text = "Kept on screen"});
  desk.AnswerBox(1);
  // The Yes and No asked for here are not shown; this box too offers OK and Print. Of the three
  // answers 0, 1 and 1, the two with Print reach the printer.
  desk.Shell.Boxes.ShowPrintableMessage({.Text = "Sent to paper", .Buttons = ButtonSet::YesNo});
  desk.AnswerBox(1);
  desk.Shell.Boxes.ShowPrintableError(ErrorCode::InvalidEntry);
  ASSERT_EQ(desk.Boxes.size(), 3u);
  for (const Desk::ShownBox& box : desk.Boxes) EXPECT_THAT(box.Buttons, ElementsAre("OK", "Print"));
  ASSERT_EQ(desk.Printer.Printed.size(), 2u);
  EXPECT_THAT(PlainLines(desk.Printer.Printed[0]), Contains("Sent to paper"));
  EXPECT_THAT(PlainLines(desk.Printer.Printed[1]), Contains("Error: Incorrect Entry."));
}

}  // namespace
}  // namespace velquo
