#pragma once

#include <functional>
#include <memory>

#include "shell/core/session.h"

namespace velquo {

class HelpViewer;

// The manual, the mathematics notebook, and the what's-this mode in which the next command shows its topic instead of
// acting. The activation of any window ends that mode.
class ContextHelp {
 public:
  explicit ContextHelp(const Session& session);
  ~ContextHelp();

  // Also ends the what's-this mode.
  void ShowContextHelp(int topic);
  void ShowContents();
  void ShowNotebook();
  void CloseViewers();

  void BeginWhatsThisMode();
  void EndWhatsThisMode();
  bool WhatsThisMode() const { return whatsThisMode_; }

  // In what's-this mode shows the topic and gives true: the command must then do nothing else.
  bool Explains(int topic);
  // `action`, made to show that topic instead in what's-this mode.
  std::function<void()> Explaining(int topic, std::function<void()> action);

  // The topic last asked for, whether or not the manual has it.
  int LastTopic() const { return lastTopic_; }

 private:
  struct Viewer {
    std::unique_ptr<HelpViewer> Instance;
    Language MadeFor = Language::Spanish;
  };

  HelpViewer& Load(Viewer& viewer, const QString& bookName) const;

  const Session& session_;
  Viewer manual_;
  Viewer notebook_;
  bool whatsThisMode_ = false;
  int lastTopic_ = 0;
};

}  // namespace velquo
