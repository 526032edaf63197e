#pragma once

#include "print/page/PageItem.h"

#include <string_view>
#include <vector>

namespace yorozu::test {

// The text items of a page that read exactly `text`.
inline std::vector<const PageItem*> textsOf(const Page& page, std::string_view text)
{
    std::vector<const PageItem*> out;
    for (const auto& item : page)
        if (item.kind == ItemKind::Text && item.text == text)
            out.push_back(&item);
    return out;
}

// The one text item that reads `text`, or null when there is none or more than one.
inline const PageItem* onlyText(const Page& page, std::string_view text)
{
    const auto found = textsOf(page, text);
    return found.size() == 1 ? found.front() : nullptr;
}

// Whether any text item of any page reads `text`.
inline bool anyPageHas(const PageList& pages, std::string_view text)
{
    for (const auto& page : pages.pages)
        if (!textsOf(page, text).empty())
            return true;
    return false;
}

} // namespace yorozu::test
