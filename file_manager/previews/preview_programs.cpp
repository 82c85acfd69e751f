#include "file_manager/previews/preview_programs.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QSplitter>
#include <QStackedWidget>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_endings.h"
#include "common/file_dialogs/document_properties_window.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "common/format_dialogs/jpeg_quality_dialog.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/image_view.h"
#include "common/quick_view/quick_view_box.h"
#include "common/sound_window/sound_window.h"
#include "common/viewer_dialogs/folio_lens.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"
#include "file_manager/previews/pdf_window_host.h"

namespace vh::shelver {
namespace {

// Settings lines: the JPEG quality, the PDF page layout, side panel and
// last find.
constexpr int kPicJpegQuality = 506, kPdfLayoutLine = 728, kPdfSidePanel = 729;

bool ends(const QString &name, std::initializer_list<const char *> endings) {
  return endsWithAnyOf(name.toUpper(), endings, Qt::CaseSensitive);
}

void record(const QString &path) {
  if (dispatchContext().recordOpened) dispatchContext().recordOpened(path);
}

// A program of the settings on the file: the cannot-locate box for an
// empty or missing program (its setting as it was), else the file as the
// program's one argument.
void runProgramWithFile(const QString &program, const QString &file) {
  QApplication::processEvents();
  // A bare name is the program on PATH, never a file of the folder listed.
  if (startUserProgramWith(program, file)) record(file);
}

void officeProgram(const char *exe, const char *title, const QString &file) {
  if (StartOfficeProgram(QString::fromLatin1(exe), QString::fromLatin1(title), file)) record(file);
}

// The JPEG quality a turned picture is written at: the one last chosen in
// the quality window (line 506), else 90.  A line never set holds 0, and a
// picture turned at quality 1 would be spoilt past repair.
int turnQuality(const frmFileManager &main) {
  const qint64 chosen = main.settings.number(kPicJpegQuality);
  return chosen >= 10 && chosen <= 100 ? int(chosen) : 90;
}

void onlyWithImages() { msgBox(QStringLiteral("Option only with images."), mb::OkOnly | mb::Information); }
void onlyWithPdfs() { msgBox(QStringLiteral("Option only with PDFs."), mb::OkOnly | mb::Information); }

QListWidget *sidePanelOf(frmFilePreview &w) { return w.findChild<QListWidget *>(QStringLiteral("pdfSidePanel")); }
void refreshPdfSidePanel(frmFilePreview &w, frmFileManager &main);

// The pad's plus fits the picture shown and its minus shows it at its
// natural size, in the list and on the picture.
class StretchKeys : public QObject {
 public:
  explicit StretchKeys(frmFilePreview &w) : QObject(&w), w_(w) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto *k = static_cast<QKeyEvent *>(event);
      const bool pad = k->modifiers() == Qt::KeypadModifier;
      if (pad && (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus) && previewShowsImage(w_)) {
        StretchPreviewImage(w_, k->key() == Qt::Key_Plus ? 1 : 2);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  frmFilePreview &w_;
};

}  // namespace

bool isTurnableImage(const QString &name) { return ends(name, {".JPG", ".JPEG", ".BMP", ".GIF", ".TIF", ".ICO", ".PNG"}); }

QString previewItemFile(const frmFilePreview &w) {
  const int row = w.List1->currentRow();
  const QListWidgetItem *item = w.List1->currentItem();
  if (!item || item->text().trimmed().isEmpty() || row < 0 || row >= w.lstPath.size()) return QString();
  // A path made of a stand-in name leads to another file, or none.
  if (!w.itemReachable(row)) return QString();
  return w.lstPath.at(row) + item->text();
}

bool previewShowsImage(const frmFilePreview &w) {
  return w.viewer->isVisible() && w.viewer->views->currentWidget() == w.viewer->ImageKit1 && w.viewer->ImageKit1->hasImage();
}

QPdfView *previewPdfView(const frmFilePreview &w) { return qobject_cast<QPdfView *>(w.viewer->PDFViewer1); }

bool previewShowsPdf(const frmFilePreview &w) {
  const QPdfView *view = previewPdfView(w);
  return w.viewer->isVisible() && view && w.viewer->views->currentWidget() == view && view->document() &&
         view->document()->status() == QPdfDocument::Status::Ready;
}

void EditCurrentPreviewFile(frmFilePreview &w, frmFileManager &main) {
  if (w.refusedUnreachable(w.List1->currentRow())) return;
  const QString file = previewItemFile(w);
  if (w.List1->count() == 0 || file.isEmpty()) return;
  const QString kept = QDir::currentPath();
  Host::current().setValue(QStringLiteral("EditedListIndex"), w.List1->currentRow());
  ShelverSettings &s = main.settings;
  if (ends(file, {".EXE", ".COM", ".BAT"})) {
    QApplication::processEvents();
    // By its full path in its own folder, never looked up on the search path.
    startProgramOrTell({file, {}, QFileInfo(file).absolutePath()});
  } else if (ends(file, {".JPG", ".JPEG", ".BMP", ".PNG", ".GIF", ".TIF"})) {
    runProgramWithFile(tileProgram(3), file);
  } else if (ends(file, {".RTF"})) {
    if (RunSuiteProgram(s.text(line::RtfEditor), file)) record(file);
  } else if (ends(file, {".PDF"})) {
    if (OpenWithExtensionProgram(file) == 1)
      LogExtensionProgramFile(file);
    else
      runProgramWithFile(tileProgram(5), file);
  } else if (ends(file, {".DOC", ".DOCX"})) {
    if (AskLoadWithWord() == mb::Yes) {
      // The note takes the place of the text: an alteration of it is saved
      // or given up first, and a cancel leaves the text and the file alone.
      if (w.CheckFileForChanges() != 0) {
        w.viewer->showNotice(QStringLiteral("Microsoft Word file"), file);
        w.ShowsTypeNote = 1;
        officeProgram("WINWORD.EXE", "Microsoft Word", file);
      }
    } else if (ConfirmLargeFileView(file)) {
      Host::current().setValue(QStringLiteral("CurrentFile"), file);
      if (!InternalEditorLoaded())
        ShowInTextWindow(file);
      else
        EditInTextEditor(file);
    }
  } else if (ends(file, {".PPT", ".PPTX"})) {
    officeProgram("POWERPNT.EXE", "Microsoft PowerPoint", file);
  } else if (ends(file, {".PUB"})) {
    officeProgram("MSPUB.EXE", "Microsoft Publisher", file);
  } else if (ends(file, {".MDB", ".ACCDB"})) {
    officeProgram("MSACCESS.EXE", "Microsoft Access", file);
  } else if (ends(file, {".XLS", ".XLSX"})) {
    officeProgram("EXCEL.EXE", "Microsoft Excel", file);
  } else if (ends(file, {".HTM", ".HTML", ".XHTML", ".ASP", ".MHT", ".PHP", ".CGI"})) {
    runProgramWithFile(tileProgram(2), file);
  } else if (ends(file, {".WAV", ".MP3"})) {
    ShowSoundWindow(file, true);
  } else if (ends(file, {".DBF"})) {
    RunDatabaseProgram(file);
  } else if (OpenWithExtensionProgram(file) == 1) {
    // The user's program for the file's whole extension.
    LogExtensionProgramFile(file);
  } else {
    RunTextEditor(file);
  }
  QDir::setCurrent(kept);
}

void OpenPreviewFileWith(frmFilePreview &w) {
  if (w.refusedUnreachable(w.List1->currentRow())) return;
  const QString file = previewItemFile(w);
  if (w.List1->count() == 0 || file.isEmpty()) return;
  Host::current().setValue(QStringLiteral("EditedListIndex"), w.List1->currentRow());
  // The program and the file are separate arguments; no shell reads them.
  if (OpenFileWithChosenProgram(file)) record(file);
}

void StretchPreviewImage(frmFilePreview &w, int force) {
  if (!previewShowsImage(w)) return onlyWithImages();
  ImageView *image = w.viewer->ImageKit1;
  const bool fitted = image->mode() == ImageView::FitWindow || image->mode() == ImageView::Stretch;
  const bool fit = force == 1 || (force == 0 && !fitted);
  image->setMode(fit ? ImageView::FitWindow : ImageView::Normal);
}

void RotateCurrentPreviewImage(frmFilePreview &w, frmFileManager &main) {
  const QString file = previewItemFile(w);
  if (file.isEmpty() || !isTurnableImage(file)) return onlyWithImages();
  // Written whole beside the file and renamed over it: a failed write
  // leaves the picture as it was.
  if (rotateFiles({file}, 90, turnQuality(main), &w) == 1) {
    w.ShownFile.clear();
    w.ShowCurrentFile(1);
  }
}

void RotateMarkedPreviewImages(frmFilePreview &w, frmFileManager &main) {
  QStringList files;
  bool current = false;
  int marked = 0;
  for (int i = 0; i < w.List1->count() && i < w.lstPath.size(); ++i) {
    QListWidgetItem *item = w.List1->item(i);
    if (!item->isSelected()) continue;
    ++marked;
    if (!isTurnableImage(item->text()) || !w.itemReachable(i)) continue;
    files << w.lstPath.at(i) + item->text();
    if (i == w.List1->currentRow()) current = true;
  }
  if (marked == 0) {
    msgBox(QStringLiteral("No files selected!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const int code = frmRotateInfo::ask(int(files.size()), &w);
  if (code <= 0) return;
  rotateFiles(files, code, turnQuality(main), &w);
  if (current) {
    w.ShownFile.clear();
    w.ShowCurrentFile(1);
  }
}

namespace {
// An icon is written at no more than 256 pixels a side, whole or not at all.
// It is made in memory first: a file stream meets a full disk with its last
// block only on closing, and the cut icon would still take the file's place.
bool saveIconWhole(const QImage &image, const QString &target) {
  const QImage icon = image.width() > 256 || image.height() > 256
                          ? image.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          : image;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "ico");
  return writer.write(icon) && writeWholeFile(target, bytes);
}
}  // namespace

bool SavePreviewImageAs(frmFilePreview &w, frmFileManager &main) {
  if (!previewShowsImage(w)) return false;
  const QString kept = QDir::currentPath();
  QString path = pickShelverFile(main, QStringLiteral("Save image to disk"),
                                 QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"), w.ShownFile, true);
  QDir::setCurrent(kept);
  if (path.isEmpty()) return true;
  if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
    const int answer = msgBox(QStringLiteral("This file has no extension. Save it as a JPG file?\r\n\r\n") + path +
                                  QStringLiteral("\r\n\r\n( \"No\" = Cancel )"),
                              mb::YesNo | mb::Question);
    if (answer != mb::Yes) return true;
    if (!takeJpegEnding(path)) return true;
  }
  QImage picture = w.viewer->ImageKit1->picture();
  // A JPEG or BMP keeps no see-through pixels: they are written as the
  // viewer shows them, not as the colour each happens to carry (mostly
  // black).  Over the picture's own file such a loss is refused below.
  if (ends(path, {".JPG", ".JPEG", ".BMP"}) && !pathsReachOneFile(path, w.ShownFile))
    picture = opaqueOver(picture, w.viewer->ImageKit1->background());
  // Over the file it came from (also through a link), the one picture
  // shown would take the place of the file's other pages, frames or sizes,
  // a picture in printing inks would come back in screen colours, and one
  // the format of its name cannot hold would lose its see-through pixels,
  // its 16 bits a colour or its colours.
  if (pathsReachOneFile(path, w.ShownFile)) {
    if (const QString loss = pictureWriteBackLoss(picture, path); !loss.isEmpty()) {
      msgBox(QStringLiteral("Saving this file failed!\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + loss,
             mb::OkOnly | mb::Critical);
      return true;
    }
  }
  bool saved = false;
  if (!picture.isNull()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ends(path, {".JPG", ".JPEG"})) {
      QApplication::restoreOverrideCursor();
      const std::optional<int> quality = frmJpgQuality::choose(int(main.settings.number(kPicJpegQuality)), &w);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // Cancelled: nothing is written and nothing failed.
      if (!quality) {
        QApplication::restoreOverrideCursor();
        return true;
      }
      main.settings.set(kPicJpegQuality, *quality);
      // A photo keeps its camera's block, captions, keywords, colour
      // profile and comments, over its file as in a copy.
      saved = saveJpegWhole(picture, path, *quality, nullptr,
                            jpegHeaderParts(w.ShownFile).segments(false, picture.colorSpace().isValid()));
    } else if (ends(path, {".ICO"})) {
      saved = saveIconWhole(picture, path);
    } else if (ends(path, {".BMP", ".GIF", ".PNG", ".TIF", ".TIFF"})) {
      saved = saveImageWhole(picture, path);
    }
    QApplication::restoreOverrideCursor();
  }
  if (saved) {
    const QString folder = QFileInfo(path).absolutePath();
    if (msgBox(QStringLiteral("Image copied to this folder:\r\n\r\n") + QDir::toNativeSeparators(folder) +
                   QStringLiteral("\r\n\r\nView folder with Windows Explorer?"),
               mb::YesNo | mb::Question) == mb::Yes)
      ExploreFolder(folder, &w);
  } else {
    msgBox(QStringLiteral("Saving this file failed!\r\n\r\n") + path, mb::OkOnly | mb::Critical);
  }
  return true;
}

void PreviewImageToClipboard(frmFilePreview &w) {
  if (!previewShowsImage(w)) return;
  const QString file = previewItemFile(w);
  if (!ends(file, {"BMP", "GIF", "JPG", "PEG", "PNG", "TIF", "IFF"})) return;
  const QImage picture = w.viewer->ImageKit1->picture();
  if (picture.isNull()) return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(picture);
  TellImageInClipboard(&w);
}

TileShowForm shelverTileShowForm() {
  TileShowForm form;
  form.recordOpened = [](const QString &path) { record(path); };
  form.playSound = [](const QString &path) { ShowSoundWindow(path, true); };
  form.tellImageInClipboard = [](QWidget *parent) { TellImageInClipboard(parent); };
  form.pageViewer = [](QWidget *parent, const QString &path) -> QWidget * {
    auto *box = new QuickViewBox(parent);
    box->showFile(path);
    return box;
  };
  return form;
}

void installTileProgramPicker(frmFileManager &main) {
  const QPointer<frmFileManager> m(&main);
  setTileProgramPicker([m](const TextWindowPick &pick) -> std::optional<QString> {
    // A main window gone (a test's, say) leaves the suite's dialog.
    if (!m) return pickTextWindowFile(pick);
    const QString chosen = pickShelverFile(*m, pick.title, pick.pattern, pick.proposed, false);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  });
}

int OpenWithOfficeProgram(const QString &path) {
  struct Row {
    std::initializer_list<const char *> endings;
    const char *exe, *title;
  };
  const Row rows[] = {{{".PUB"}, "MSPUB.EXE", "Microsoft Publisher"},
                      {{".XLS", ".XLSX"}, "EXCEL.EXE", "Microsoft Excel"},
                      {{".PPT", ".PPTX"}, "POWERPNT.EXE", "Microsoft PowerPoint"}};
  for (const Row &r : rows)
    if (ends(path, r.endings)) {
      officeProgram(r.exe, r.title, path);
      // A program that could not be located has been named; the file is
      // not shown elsewhere either.
      return 1;
    }
  return 0;
}

void ShowPreviewImageLarge(frmFilePreview &w) {
  if (w.ShownFile.isEmpty()) return;
  const int index = w.List1->currentRow();
  Host &h = Host::current();
  h.setValue(QStringLiteral("TileShowFile"), w.ShownFile);
  h.setValue(QStringLiteral("TileFileEdited"), 0);
  frmTileShow::showModal(shelverTileShowForm(), &w);
  if (h.value(QStringLiteral("TileFileEdited")).toInt() == -1) {
    w.ShownFile.clear();
    w.ShowCurrentFile(1);
  }
  if (index >= 0 && index < w.List1->count()) w.List1->setCurrentRow(index);
}

void TogglePreviewPdfLayout(frmFilePreview &w, frmFileManager &main) {
  if (!previewShowsPdf(w)) return onlyWithPdfs();
  const int layout = main.settings.number(kPdfLayoutLine) == 1 ? 3 : 1;
  main.settings.set(kPdfLayoutLine, layout);
  previewPdfView(w)->setPageMode(layout == 1 ? QPdfView::PageMode::SinglePage : QPdfView::PageMode::MultiPage);
}

void TogglePreviewPdfSidePanel(frmFilePreview &w, frmFileManager &main) {
  if (!previewShowsPdf(w)) return onlyWithPdfs();
  main.settings.set(kPdfSidePanel, main.settings.number(kPdfSidePanel) == 1 ? 0 : 1);
  refreshPdfSidePanel(w, main);
}

void ShowPreviewPdfInfo(frmFilePreview &w) {
  if (!previewShowsPdf(w)) return onlyWithPdfs();
  QPdfDocument *doc = previewPdfView(w)->document();
  DocumentPropertiesForm form;
  form.fileName = QFileInfo(w.ShownFile).fileName();
  form.properties.title = doc->metaData(QPdfDocument::MetaDataField::Title).toString();
  form.properties.subject = doc->metaData(QPdfDocument::MetaDataField::Subject).toString();
  form.properties.author = doc->metaData(QPdfDocument::MetaDataField::Author).toString();
  form.properties.keywords = doc->metaData(QPdfDocument::MetaDataField::Keywords).toString();
  form.properties.created = doc->metaData(QPdfDocument::MetaDataField::CreationDate).toDateTime();
  form.properties.modified = doc->metaData(QPdfDocument::MetaDataField::ModificationDate).toDateTime();
  form.note = QString::number(doc->pageCount()) + QStringLiteral(" pages");
  frmTextProperties::showModal(form, &w);
}

namespace {
// The find window's search over the preview's PDF: the pages of every
// occurrence, gone through in order.
class PreviewPdfFind : public PdfFindTarget {
 public:
  explicit PreviewPdfFind(frmFilePreview &w) : w_(w) {}
  bool startSearch(const QString &text, bool matchCase, bool wholeWord) override {
    hits_ = previewShowsPdf(w_) ? pdfOccurrencePages(*w_.viewer->pdfDocument, text, matchCase, wholeWord) : QList<int>{};
    at_ = -1;
    return findNext();
  }
  bool findNext() override {
    if (at_ + 1 >= hits_.size()) return false;
    ++at_;
    goToPage(hits_.at(at_));
    return true;
  }
  int currentPage() const override {
    const QPdfView *view = previewPdfView(w_);
    return view ? view->pageNavigator()->currentPage() : 0;
  }
  void goToPage(int index) override {
    if (previewShowsPdf(w_) && index >= 0 && index < w_.viewer->pdfDocument->pageCount())
      previewPdfView(w_)->pageNavigator()->jump(index, {});
  }

 private:
  frmFilePreview &w_;
  QList<int> hits_;
  int at_ = -1;
};

}  // namespace

void FindInPreviewPdf(frmFilePreview &w, frmFileManager &main) {
  if (!previewShowsPdf(w)) return onlyWithPdfs();
  // The find window keeps its text, case and whole-word choices and its
  // place in the program's lines, as over the PDF viewer.
  InstallShelverPdfWindowHost(main);
  PreviewPdfFind target(w);
  frmPDF_FindStr box(target, w.ShownFile, &w);
  box.run();
}

namespace {
// The side panel follows the PDF shown: its pages while line 729 asks for
// the panel, hidden without a PDF.
void refreshPdfSidePanel(frmFilePreview &w, frmFileManager &main) {
  QListWidget *panel = sidePanelOf(w);
  if (!panel) return;
  const bool show = previewShowsPdf(w) && main.settings.number(kPdfSidePanel) == 1;
  const QSignalBlocker quiet(panel);
  panel->clear();
  if (show)
    for (int p = 1; p <= w.viewer->pdfDocument->pageCount(); ++p) panel->addItem(QStringLiteral("Page ") + QString::number(p));
  panel->setVisible(show);
}
}  // namespace

void installPreviewProgramCommands(frmFilePreview &w, frmFileManager &main, QMenuBar *bar) {
  frmFilePreview *pw = &w;
  frmFileManager *pm = &main;
  // The window's own menus, buttons and pop-up call the commands; the PDF
  // menu is this file's alone. Ctrl+F goes to the PDF find through the
  // window's "&Find string" while a PDF is shown.
  QMenu *pdf = bar->addMenu(QStringLiteral("&PDF"));
  const auto add = [pdf](const char *name, const char *caption, const QKeySequence &key, std::function<void()> run) {
    addWindowMenuCommand(pdf, name, QString::fromLatin1(caption), key, std::move(run));
  };
  add("mnuPDF_DisplayType", "&Display type", QKeySequence(Qt::CTRL | Qt::Key_F12), [pw, pm] { TogglePreviewPdfLayout(*pw, *pm); });
  add("mnuPDF_SidePanel", "&Side panel", {}, [pw, pm] { TogglePreviewPdfSidePanel(*pw, *pm); });
  add("mnuPDF_DocInfo", "Document& info", {}, [pw] { ShowPreviewPdfInfo(*pw); });
  add("mnuPDF_FindString", "&Find string    ( Ctrl-F )", {}, [pw, pm] { FindInPreviewPdf(*pw, *pm); });

  auto *stretchKeys = new StretchKeys(w);
  w.List1->installEventFilter(stretchKeys);
  w.viewer->ImageKit1->installEventFilter(stretchKeys);

  // A double click on the picture shows it large.
  QObject::connect(w.viewer->ImageKit1, &ImageView::doubleClicked, &w, [pw] { ShowPreviewImageLarge(*pw); });

  // The PDF's side panel: its pages, a click goes there.
  auto *panel = new QListWidget(w.imgSplitV);
  panel->setObjectName(QStringLiteral("pdfSidePanel"));
  panel->hide();
  w.imgSplitV->addWidget(panel);
  QObject::connect(panel, &QListWidget::currentRowChanged, &w, [pw](int page) {
    if (page >= 0 && previewShowsPdf(*pw)) previewPdfView(*pw)->pageNavigator()->jump(page, {});
  });
  // Each file shown: the panel lists its pages or goes.
  QObject::connect(w.List1, &QListWidget::currentRowChanged, &w, [pw, pm] { refreshPdfSidePanel(*pw, *pm); });
}

}  // namespace vh::shelver
