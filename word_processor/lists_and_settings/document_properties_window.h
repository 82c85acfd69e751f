#pragma once
// The document properties of the active text (title, subject, author,
// keywords, with its dates beside them) in the suite's properties window;
// the saves of RTF, HTML, DOC and DOCX write them into the file.

#include "common/file_dialogs/document_properties_window.h"

class QWidget;

namespace vh::scribe {

void ShowScribeDocumentProperties(QWidget *parent = nullptr);

}  // namespace vh::scribe
