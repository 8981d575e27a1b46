// The views the progress texts go to (the main window's and the batch window's),
// saved when made and put back when destroyed: a test that shows the progress in
// labels of its own leaves the shared main window showing it again after.
#pragma once

#include "app/Progress.h"

#include <memory>

namespace TestSupport {

class SavedProgressViews {
public:
    SavedProgressViews()
        : main_(Progress_View(ProgressTarget::Main)), batch_(Progress_View(ProgressTarget::Batch))
    {
    }
    ~SavedProgressViews()
    {
        Set_ProgressView(ProgressTarget::Main, main_);
        Set_ProgressView(ProgressTarget::Batch, batch_);
    }
    SavedProgressViews(const SavedProgressViews &) = delete;
    SavedProgressViews &operator=(const SavedProgressViews &) = delete;

private:
    std::shared_ptr<ProgressView> main_, batch_;
};

} // namespace TestSupport
