#pragma once
// The file preview's commands that hand the current file to a program (the
// one its type calls for, or one the user picks) and its commands on a
// picture or PDF shown: fitting, turning and saving pictures, the picture
// to the clipboard or large in the tile show window, and the PDF's page
// layout, properties and find.

#include <QString>
#include <QStringList>

class QMenuBar;
class QPdfView;

namespace vh {
struct TileShowForm;
}

namespace vh::shelver {

class frmFileManager;
class frmFilePreview;

// The PDF menu, the picture's keys and double click, and the PDF's side
// panel of pages; the window's own menus, buttons and pop-up call the
// commands below.
void installPreviewProgramCommands(frmFilePreview &w, frmFileManager &main, QMenuBar *bar);

// The file of the list's current item ("" when none).
QString previewItemFile(const frmFilePreview &w);

// "&Edit/view current file" (F5): by the file's type.
void EditCurrentPreviewFile(frmFilePreview &w, frmFileManager &main);
// "&Open file with..." (Alt+Backspace).
void OpenPreviewFileWith(frmFilePreview &w);

// Picture commands; each says "Option only with images." without one.
// `force`: 0 toggles, 1 always fits, 2 always the natural size.
void StretchPreviewImage(frmFilePreview &w, int force);
void RotateCurrentPreviewImage(frmFilePreview &w, frmFileManager &main);
void RotateMarkedPreviewImages(frmFilePreview &w, frmFileManager &main);
// True when a picture was shown (saved or not).
bool SavePreviewImageAs(frmFilePreview &w, frmFileManager &main);
void PreviewImageToClipboard(frmFilePreview &w);
void ShowPreviewImageLarge(frmFilePreview &w);
// Whether the viewer shows a picture / a PDF now.
bool previewShowsImage(const frmFilePreview &w);
bool previewShowsPdf(const frmFilePreview &w);
// The viewer's PDF page view (the PDF module's Qt Pdf view), nullptr
// before the first PDF shown.
QPdfView *previewPdfView(const frmFilePreview &w);

// PDF commands; each says "Option only with PDFs." without one.
void TogglePreviewPdfLayout(frmFilePreview &w, frmFileManager &main);
void TogglePreviewPdfSidePanel(frmFilePreview &w, frmFileManager &main);
void ShowPreviewPdfInfo(frmFilePreview &w);
// The find window "Find string in file" over the PDF shown (also Ctrl+F).
void FindInPreviewPdf(frmFilePreview &w, frmFileManager &main);

// The large view in the file manager's form (its page viewer, sound
// player, recent-files record and clipboard notice).
vh::TileShowForm shelverTileShowForm();
// Browse in the tile programs dialog asks through the program's tree file
// picker, under the row's title.
void installTileProgramPicker(frmFileManager &main);
// An office file by its ending (".PUB", ".XLS", ".XLSX", ".PPT", ".PPTX")
// handed to its office program: 1, also when the program could not be
// located (its box said so); 0 for any other file.
int OpenWithOfficeProgram(const QString &path);

// The image files a turn takes (compared by their ending, in capitals).
bool isTurnableImage(const QString &name);

}  // namespace vh::shelver
