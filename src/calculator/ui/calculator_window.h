#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "calculator/ui/colour_tool.h"
#include "calculator/ui/history_panels.h"
#include "calculator/ui/memories.h"
#include "calculator/ui/plug_in.h"
#include "calculator/ui/strip.h"
#include "shell/ui/status_bar.h"

namespace velquo::calculator {

// Puts the parts of the calculator together, and looks after its layout, its keyboard and its strip.
class CalculatorWindow : public ToolWindow {
 public:
  CalculatorWindow(Shell& shell, std::span<const PlugInFactory> plugIns, bool& stripLcdFont);

  void Open() override;

  Socket& Parts() { return socket_; }
  void RefreshStatusBar() { statusBar_->Refresh(); }

 private:
  void OnActivated(FocusChange) override;
  bool OnKeyPreview(QKeyEvent& key) override;
  void OnClosed() override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

  QWidget* AddMainPad();
  QWidget* AddScientificPad();
  void AddStatusBar();
  void PlaceStatusBar();
  int LayoutWidth() const;
  // In the normal window state.
  int ClientWidth() const;
  void FitToLayout();
  void MakeRoomForMemories();
  void FollowEngine();
  void ApplyCalculatorMode();
  void SwitchLayout(bool isScientific);
  bool IsTypingInBox() const;
  void BindStripKey();
  void ShowStrip(bool isShown);
  void DockStrip();
  void FitStrip();

  Engine engine_;
  ColourScheme colours_;
  Keypad keys_;
  // All that the normal layout leaves out.
  QWidget* widePart_;
  QWidget* mainPad_;
  Panels panels_;
  QWidget* scientificPad_;
  Displays displays_;
  Menus menus_;
  Socket socket_;
  Memories memories_;
  HistoryPanels history_;
  ColourTool colourTool_;
  std::vector<std::unique_ptr<PlugIn>> plugIns_;

  StatusBar* statusBar_ = nullptr;
  Label* exchangeRate_ = nullptr;
  Label* historyCount_ = nullptr;
  std::vector<QWidget*> scientificStatus_;
  bool isScientific_ = true;
  // How far the window moved to the left to keep the memories' column on the screen, where it then stood, and where
  // it stood before in screen pixels, which on a scaled screen its own coordinates may not name.
  int shiftForMemories_ = 0;
  QPoint shiftedForMemories_;
  std::optional<QPoint> placeBeforeMemories_;

  std::unique_ptr<Strip> strip_;
  bool stripShown_ = false;
  bool& stripLcdFont_;
};

}  // namespace velquo::calculator
