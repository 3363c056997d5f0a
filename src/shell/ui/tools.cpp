/*
 * Keeps a factory for each registered tool and a list of the windows made from them. Opening goes
 * through LoadWindow, which reuses a live window or makes one. A closed window stays in the list,
 * passed over by searches, until DestroyClosedWindows removes it, so a tool may for a while have
 * both a closed window and a new one.
 */
#include "shell/ui/tools.h"

#include <algorithm>

namespace velquo {

void Tools::Register(Tool tool, Factory factory) { factories_[tool] = std::move(factory); }

void Tools::Open(Tool tool) {
  if (IsRegistered(tool)) LoadWindow(tool).Open();
}

bool Tools::Close(Tool tool) {
  Window* window = FindWindow(tool);
  return !window || window->Close();
}

bool Tools::CloseAllBut(Tool spared) {
  // Closing one window may close or load others, so the list is searched anew each time.
  const auto isToClose = [spared](const LoadedWindow& loaded) {
    return loaded.Of != spared && !loaded.Instance->IsClosed();
  };
  for (;;) {
    // Searching backwards finds the newest. The loop relies on a window whose Close returns true
    // also reporting IsClosed; otherwise it would find the same one again.
    const auto newest = std::find_if(windows_.rbegin(), windows_.rend(), isToClose);
    if (newest == windows_.rend()) return true;
    if (!newest->Instance->Close()) return false;
  }
}

bool Tools::IsShown(Tool tool) const {
  const Window* window = FindWindow(tool);
  return window && window->isVisible();
}

void Tools::DestroyClosedWindows() {
  // They leave the list before they die, since a destructor may still look for other windows.
  std::vector<std::unique_ptr<Window>> closed;
  for (LoadedWindow& loaded : windows_) {
    // Moving the window out leaves a null entry, so nothing may search the list until those are
    // erased below.
    if (loaded.Instance->IsClosed()) closed.push_back(std::move(loaded.Instance));
  }
  std::erase_if(windows_, [](const LoadedWindow& loaded) { return !loaded.Instance; });
  while (!closed.empty()) closed.pop_back();
}

void Tools::DestroyAllWindows() {
  // If a destructor loads another window, the loop goes on to destroy that one too.
  while (!windows_.empty()) {
    const std::unique_ptr<Window> newest = std::move(windows_.back().Instance);
    windows_.pop_back();
    newest->Discard();
  }
}

Window& Tools::LoadWindow(Tool tool) {
  if (Window* window = FindWindow(tool)) return *window;
  BeforeLoading(tool);
  // Listed only once it is built, since its constructor may load other windows. For a tool that is
  // not registered, `at` throws.
  std::unique_ptr<Window> window = factories_.at(tool)();
  return *windows_.emplace_back(tool, std::move(window)).Instance;
}

Window* Tools::FindWindow(Tool tool) const {
  const auto found = std::ranges::find_if(
      windows_, [tool](const LoadedWindow& loaded) { return loaded.Of == tool && !loaded.Instance->IsClosed(); });
  return found == windows_.end() ? nullptr : found->Instance.get();
}

}  // namespace velquo
