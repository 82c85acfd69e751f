#pragma once
// The export of a text with its typed markup as a word-processor document:
// a copy of the text in which tag pairs become bold, italic, underlined,
// struck-through, raised or lowered type, heading tags larger type, notes in
// guillemets footnotes and table-of-contents markers are removed (or become
// outline levels).  The copy is written as RTF by the suite's codec and
// LibreOffice Writer (`soffice -n`), where installed, opens it as the
// template of a new, unsaved document; without it the RTF stays and its
// path is said.  The text itself is never changed.
//
// frmExportToWord asks first: "Export this file to MS Word?" with the
// name, the folder and the two marker options (settings lines 664, 665).

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QTextDocument;

namespace vh::scribe {

struct WordExportOptions {
  bool removeTocMarkers = false;  // line 664
  bool toOutlineLevels = false;   // line 665, only with removeTocMarkers
  QString marker1 = QStringLiteral("\u00a7");  // line 17
  QString marker2 = QStringLiteral("#");       // line 132
};

// What the conversion did.
struct WordExportCounts {
  int footnotes = 0, tagPairs = 0, headings = 0, markers = 0;
};

// Turns the markup of the document into formatting, in place: the shared
// conversion (common/text_windows/markup_export.h) in the word
// processor's form.  A tag without its partner and text outside tags and
// notes stay as they are.
WordExportCounts ConvertMarkupForExport(QTextDocument &document, const WordExportOptions &options);

// The place of the export's RTF copy: a folder of its own in the temporary
// folder, never beside the text (nothing of the user's is overwritten),
// taken only as a folder of the user's alone (private_folder.h).  A copy
// there that is open or was saved as a text gets a numbered name beside it.
QString wordExportRtfPath(const QString &documentPath);

// Runs the whole export on the active text; false (said) when nothing
// could be written.  `rtfPath` gets the RTF written, the one Writer starts on.
bool ExportActiveTextToWord(const WordExportOptions &options, QString *rtfPath = nullptr);

class frmExportToWord : public QDialog, public ModalDriver<frmExportToWord> {
 public:
  frmExportToWord(const QString &fileName, const QString &folder, QWidget *parent = nullptr);
  // 1 when "&Proceed" was chosen.
  static int showModal(const QString &fileName, const QString &folder, QWidget *parent = nullptr);

  QLabel *lblCurrentFile, *lblCurrentDir;
  QCheckBox *chkRemoveToCMarkersFirst, *chkConvertToWordOutlineMarkers;
  int result = 0;
};

// The document command: the options window on the text in front, then the
// export.
void ConvertTextToWord();

}  // namespace vh::scribe
