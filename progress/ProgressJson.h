// The JSON form of the progress document: an object with the fields in
// declaration order and no indentation; counts and balances are JSON strings
// of decimal digits, currentSkinEquipped a JSON number, a missing text null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/DataManager.h"
#include "progress/Outcome.h"

namespace Kestrel {

class ProgressJson {
public:
    static std::string Write(const DataManager& document);
    // Read over a fresh document, field by field: a field the text lacks (or
    // holds as null) keeps its fresh value, while a stored gunInfo replaces
    // the fresh guns as a whole. A field that cannot be read (the wrong JSON
    // type; a count that is not a 32-bit whole number) keeps its fresh value
    // too, and a line naming it goes to `unread`; the rest is kept. Only a
    // text that is not a JSON object fails, with the reason.
    static Outcome<DataManager> Read(std::string_view text, std::vector<std::string>* unread = nullptr);
};

}  // namespace Kestrel
