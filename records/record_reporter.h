#pragma once
// How the player is told about the data file. The program shows windows;
// tests put in a fake that answers at once.

#include "records/record_notice.h"

namespace tamblor {

class RecordReporter {
public:
    virtual ~RecordReporter() = default;

    // Shows the notice and returns when the player has read it.
    virtual void tell(const RecordNotice& notice, bool german) = 0;
    // The final save failed: true to try again, false to leave without
    // saving.
    virtual bool retry_save(const RecordNotice& notice, bool german) = 0;
};

} // namespace tamblor
