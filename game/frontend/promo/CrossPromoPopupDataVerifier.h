#pragma once
// Checks unpacked promotion content before it is installed.

#include <string>

namespace Quillmoss::CrossPromotionPopup {

class IDataVerifier {
public:
    virtual ~IDataVerifier() = default;
    virtual bool Verify(const std::string& path) = 0;
};

class CrossPromoPopupDataVerifier : public IDataVerifier {
public:
    // The largest page read.
    static constexpr size_t MAX_PAGE_BYTES = 4 * 1024 * 1024;
    // True only if the folder `path` exists and `path`/index.html is a regular file that can be
    // read whole as text.
    bool Verify(const std::string& path) override;
};

}  // namespace Quillmoss::CrossPromotionPopup
