#include "common/platform/documents/rtf_hidden_text.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "common/platform/documents/rtf_formats.h"

namespace vh::rtf {

void keepHiddenTextHidden(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    if (layout->handlerForObject(kHiddenTextObject))
        return;
    // Owned by the layout, so a layout that replaces it starts without one.
    layout->registerHandler(kHiddenTextObject, new HiddenTextHandler(layout));
}

}  // namespace vh::rtf

#include "moc_rtf_hidden_text.cpp"
