/*
 * Holds one process-wide table, built empty on the first call.
 */
#include "core/teamload/SlotRatingNotes.h"

namespace core {

RatingNotes& SlotRatingNotes() {
    static RatingNotes notes;
    return notes;
}

}  // namespace core
