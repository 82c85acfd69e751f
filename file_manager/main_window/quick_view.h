#pragma once
// VH_Shelver's QuickView box is the suite's common one; its file picker
// form for "Save as" is set where the box is made.

#include "common/quick_view/quick_view_box.h"

namespace vh::shelver {

using vh::QuickViewBox;
using vh::QuickViewKind;
using vh::kLargeQuickViewFile;
using vh::largeTextNotice;
using vh::largeTextQuestion;
using vh::nextQuickViewStep;
using vh::notATextNotice;
using vh::pdfNotOpenedText;
using vh::quickViewAllowsUrl;
using vh::quickViewKindOf;
using vh::quickViewWidth;
using vh::quickViewWidthDigit;
using vh::textBoxChangeQuestion;

}  // namespace vh::shelver
