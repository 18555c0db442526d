#pragma once
// Marks a window as printing for the lifetime of the object, also when printing fails.

namespace biorhythm::ui {

class PrintingFlag {
public:
    explicit PrintingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~PrintingFlag() { flag_ = false; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    bool& flag_;
};

} // namespace biorhythm::ui
