#include "shell/ui/context_help.h"

#include <QApplication>

#include "platform/help/help_viewer.h"

namespace velquo {
namespace {

constexpr char kManual[] = "vuziza.div";
constexpr char kNotebook[] = "hta/mat.chm";

}  // namespace

ContextHelp::ContextHelp(const Session& session) : session_(session) {}

ContextHelp::~ContextHelp() { EndWhatsThisMode(); }

void ContextHelp::ShowContextHelp(int topic) {
  EndWhatsThisMode();
  lastTopic_ = topic;
  Load(manual_, kManual).ShowTopic(topic);
}

void ContextHelp::ShowContents() { Load(manual_, kManual).ShowContents(); }

void ContextHelp::ShowNotebook() { Load(notebook_, kNotebook).ShowContents(); }

void ContextHelp::CloseViewers() {
  manual_.Instance.reset();
  notebook_.Instance.reset();
}

void ContextHelp::BeginWhatsThisMode() {
  if (!std::exchange(whatsThisMode_, true)) QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void ContextHelp::EndWhatsThisMode() {
  if (std::exchange(whatsThisMode_, false)) QApplication::restoreOverrideCursor();
}

bool ContextHelp::Explains(int topic) {
  if (!whatsThisMode_) return false;
  ShowContextHelp(topic);
  return true;
}

std::function<void()> ContextHelp::Explaining(int topic, std::function<void()> action) {
  return [this, topic, action = std::move(action)] {
    if (!Explains(topic)) action();
  };
}

HelpViewer& ContextHelp::Load(Viewer& viewer, const QString& bookName) const {
  const Language language = session_.UserLocale.TextLanguage;
  if (!viewer.Instance || viewer.MadeFor != language) {
    viewer = {std::make_unique<HelpViewer>(session_.AppFolder + bookName, language), language};
  }
  return *viewer.Instance;
}

}  // namespace velquo
