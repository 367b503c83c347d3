// The page's own sentences that are not a field's nor a result's (a link it
// cannot open, a file it cannot read, a record it cannot keep, ...), by the
// name the scripts ask them by (UTF-8). A gap "{}" in a text is filled by
// Seitensatz, so that a script never puts words of its own around them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

struct Seitentext {
  std::string_view name;
  std::string text;
};
const std::vector<Seitentext>& Seitentexte();

// Text `name` with its gaps "{}" filled by `teile`, in their order; a gap
// beyond the parts stays empty. An unknown name gives an empty text.
std::string Seitensatz(std::string_view name, const std::vector<std::string>& teile);

}  // namespace kalvora
