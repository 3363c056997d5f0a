/*
 * Declares the colour panel, whose constructor builds the controls and connects them; from then on
 * their signals drive it. It keeps references to the socket and the memories, so both must outlive
 * it.
 */
#pragma once

#include <array>

#include "calculator/ui/memories.h"
#include "calculator/ui/plug_in.h"

class QCheckBox;
class QScrollBar;

namespace velquo::calculator {

// The panel that mixes a colour and writes it in its codes. The three bars are the colour; every box follows them.
class ColourTool {
 public:
  ColourTool(Socket& calculator, Memories& memories);

 private:
  static constexpr int kChannels = 3;

  void AddChannel(int channel);
  void AddHlsBoxes();
  void AddCodes();
  void AddSample();
  void AddButtons();
  Label* AddLabel(const QString& name, TwipRect place, const QString& text, Qt::Alignment alignment);
  QLineEdit* AddBox(const QString& name, TwipRect place, Phrase tip);
  void AcceptTyping(QLineEdit* box, int length, const QString& characters, std::function<void()> apply);
  void ExplainOnClick(QWidget* control);

  QColor Colour() const;
  void SetColour(const QColor& colour);
  void UpdateColourCodes(int channel);
  void PaintSample();
  void CopyToMemories();

  Socket& calculator_;
  Memories& memories_;
  Panel* card_;
  // Indexed by channel: 0 is red, 1 green, 2 blue.
  std::array<QScrollBar*, kChannels> bars_{};
  std::array<QLineEdit*, kChannels> decimalBoxes_{};
  std::array<QLineEdit*, kChannels> hexadecimalBoxes_{};
  // Indexed by hue, luminance and saturation, not by channel; the two merely share the count of
  // three.
  std::array<QLineEdit*, kChannels> hlsBoxes_{};
  QLineEdit* rgbCode_ = nullptr;
  QLineEdit* colourNumber_ = nullptr;
  // Read-only, like htmlCode_ and rgbCode_: these three show the colour but take no typing.
  QLineEdit* hexadecimalCode_ = nullptr;
  QLineEdit* htmlCode_ = nullptr;
  Label* sample_ = nullptr;
  QCheckBox* coloursText_ = nullptr;
};

}  // namespace velquo::calculator
