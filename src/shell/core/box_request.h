#pragma once

#include <optional>

#include <QDate>
#include <QStringList>

#include "shell/core/product.h"

namespace velquo {

enum class Sound { None, Hey, Ooh, Duck, Tick, Info, Alarm };

// The colours of a message box, and the input that it offers.
enum class BoxStyle {
  Grey = 0,
  ListInput = 1,
  Information = 2,
  Error = 3,
  Question = 4,
  TextInput = 5,
  MaskedInput = 6,
  Pink = 7,
  DarkBlue = 8,
  Warning = 9,
  DateInput = 10,
};

enum class ButtonSet {
  Ok = 0,
  Confirm = 1,
  OkRefuse = 2,
  OkCancel = 3,
  OkPrint = 4,
  OkCancelClear = 5,
  YesNo = 6,
  YesNoCancel = 7,
  ExitRefuse = 8,
  ExitRefuseCancel = 9,
  SaveDontSave = 10,
  LoadDontLoad = 11,
  PrintDontPrint = 12,
  EnterExit = 13,
  EnterExitCancel = 14,
  ConfirmDisagree = 15,
  ContinueCancel = 16,
  ExitReport = 17,
  WebContinue = 18,
};

enum class BoxIcon { None, Question, Information, Error, Warning, Drive, Folder, Printer, Skull, Bin };

struct BoxRequest {
  QString Text;
  QString Title = kProductName;
  BoxStyle Style = BoxStyle::Question;
  ButtonSet Buttons = ButtonSet::Ok;
  BoxIcon Icon = BoxIcon::Question;
  // Without one the box plays the sound last asked for. A box with a text input is silent.
  std::optional<Sound> MessageSoundId;
  // The preset of a text input, or the prompt that a list shows until an entry is chosen.
  QString InputBoxDefault;
  QStringList ListEntries;
  // A text input turns "." and "," into the decimal separator, unless it is for free text.
  bool FreeText = false;
  // False for a question whose first answer destroys data: it stays until the user answers.
  bool MayCloseItself = true;
  // For a text laid out in columns.
  bool FixedPitch = false;
};

struct BoxAnswer {
  // The position of the chosen button, from 0 at the left. Enter in a text input and self-closing give 0.
  int MessageBoxResult = 0;
  QString InputBoxAnswer;
  // The chosen entry of a list, from 1; 0 when none was chosen.
  int ListPosition = 0;
  QDate Date;
  QString LastMessageTitle;
  QString LastMessageText;
};

// How an error of the catalogue is shown. The icon follows from the style.
struct ErrorBox {
  Sound MessageSoundId = Sound::Hey;
  BoxStyle Style = BoxStyle::Error;
  ButtonSet Buttons = ButtonSet::Ok;
  QString InputBoxDefault;
  bool MayCloseItself = true;
};

}  // namespace velquo
