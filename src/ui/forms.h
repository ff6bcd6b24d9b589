#pragma once

#include <functional>
#include <memory>

class frmmain;
class frmflash;
class frmwork;
class frmtool;
class frmnew;

// One instance of every form for one run of the tool. Forms reach each other by name through it,
// as forms.frmtool->Command2_Click(). Tests build their own Forms, so each starts from a clean run.
class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Declared first so that it is destroyed last: the child forms' windows live in its frame.
    std::unique_ptr<::frmmain> frmmain;
    std::unique_ptr<::frmflash> frmflash;
    std::unique_ptr<::frmwork> frmwork;
    std::unique_ptr<::frmtool> frmtool;
    std::unique_ptr<::frmnew> frmnew;

    // Ends the process. The application quits its event loop with this code; tests record the call.
    std::function<void(int)> endProcess;
};
