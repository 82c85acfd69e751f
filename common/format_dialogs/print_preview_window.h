#pragma once
// frmPrintPreview, "Print Preview": one page of a text at a time, fitted
// into the window, paged with the buttons, the menu, the page list and
// Page Up / Page Down, and printed through the print dialog.  The page is
// shown by Qt's print preview widget, drawn by the text control's own
// printing painter, the one its printouts and PDF files come from.

#include <QDialog>
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/text_control.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace vh {

class TextControl;
class frmPrintPreview;

// The page box: the preview's current page in a print preview widget that
// fills it.
class PreviewPageBox : public QWidget {
 public:
  explicit PreviewPageBox(frmPrintPreview &preview, QWidget *parent);
  ~PreviewPageBox() override;
  // Whether the last paint showed the page.
  bool drewPage = false;
  // Draws the current page anew (after the page or the text changed).
  void updatePage();
  QPrintPreviewWidget *view = nullptr;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  frmPrintPreview &preview_;
  std::unique_ptr<QPrinter> printer_;
  bool drawn_ = false;
};

// Where a program's preview differs: the name its print jobs carry, and
// whether a system without printers is told so before the print dialog
// (which still offers printing to a PDF file).
struct PrintPreviewForm {
  QString documentName = QStringLiteral("VH Scribe");
  bool sayWhenNoPrinter = false;
  // The program's menu font for the window's menu; none: the menu's own.
  std::optional<QFont> menuFont;
  // Why a print to this file would be refused (a text open in the
  // program, whose file the PDF would take the place of); empty to write.
  std::function<QString(const QString &file)> refusedOutput;
};

class frmPrintPreview : public QDialog, public ModalDriver<frmPrintPreview> {
 public:
  explicit frmPrintPreview(QWidget *parent = nullptr);
  // Previews the control's text from page 1, modally.  A text whose page
  // size cannot be drawn says so and no window opens.
  // `fill` gives the headers' and footers' text of each page, as the
  // program's printout does (none: as the text holds it).
  static void ShowPreview(TextControl &control, QWidget *parent = nullptr);
  static void ShowPreview(TextControl &control, QWidget *parent, const TextControl::PageTextFill &fill);
  static void ShowPreview(TextControl &control, QWidget *parent, const TextControl::PageTextFill &fill,
                          const PrintPreviewForm &form);
  TextControl::PageTextFill pageFill;
  PrintPreviewForm form;
  // Takes the control: page 1, the page list 1 to its page count.
  void LoadTextControl(TextControl &control);

  QWidget *picMain = nullptr;
  PreviewPageBox *picPage1 = nullptr;
  QFrame *Frame1 = nullptr;
  QComboBox *cboPagesInText = nullptr;
  QPushButton *btnPrevious = nullptr, *btnNext = nullptr, *btnPrint = nullptr, *btnClose = nullptr,
              *cmdCentreOnScreen = nullptr;
  QLabel *lblPage = nullptr;
  QAction *mnuExit = nullptr, *mnuPrevious = nullptr, *mnuNext = nullptr, *mnuPrint = nullptr, *mnuCentre = nullptr;

  int page() const { return page_; }
  int pageCount() const { return pages_; }
  // The page's width and height, twips (the text's own page).
  int pageWidth() const { return pageWidth_; }
  int pageHeight() const { return pageHeight_; }
  // The zoom (per cent of the page's size) the page box draws at; 0 when the
  // page is too small to draw.
  int FitPreviewZoom() const;

  void GoToPreviewPage();
  void RedrawPage();
  void UpdatePageButtons();
  void LayoutPreview();
  void Previous();
  void Next();
  void Print();
  void CentreOnScreen();
  TextControl *control() const { return control_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void setPage(int page);
  TextControl *control_ = nullptr;
  int page_ = 1, pages_ = 1;
  int pageWidth_ = 0, pageHeight_ = 0;
};

// Gives the secondary text window the command "&Print text" (Ctrl+P), which
// opens the preview of its text; it prints from there.
void installTextWindowPrintPreview();

// The text said when the system has no printer.
QString noPrinterText();
// Whether the system has a printer (QPrinterInfo); a test puts its own
// answer in place, empty restores the system's.
void setPrinterPresence(std::function<bool()> presence);
bool anyPrinterInstalled();

// The page size a preview can draw: at least half an inch and at most 200
// inches each way.
bool previewablePageSize(int widthTwips, int heightTwips);

}  // namespace vh
