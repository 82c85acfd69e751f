#pragma once
// VH_Shelver's internal PDF window: the shared frm_Folio_Lens with the
// file manager's settings lines (place 310 to 313, find 730 to 734 and
// 836, the note 797 to 801 and 857, the browser 537, the zoom 588), its
// tree picker, its recent files (the PDF is noted as the window closes)
// and the note named after the PDF.

#include <QString>

class QWidget;

namespace vh::shelver {

class frmFileManager;

// Makes the PDF window the file manager's; installPreviewCommands calls it.
void InstallShelverPdfWindowHost(frmFileManager &main);
// Shows a PDF modally (settings line 572 on).
void ShowInternalPdfViewer(frmFileManager &main, const QString &path, QWidget *parent);

}  // namespace vh::shelver
