#pragma once

namespace velquo {

class Shell;

void RegisterLottery(Shell& shell);

}  // namespace velquo
