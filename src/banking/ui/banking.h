#pragma once

namespace velquo {

class Shell;

void RegisterBanking(Shell& shell);

}  // namespace velquo
