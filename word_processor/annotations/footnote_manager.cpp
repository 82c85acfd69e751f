#include "word_processor/annotations/footnote_manager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area_text.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {
// The caller code under which the shared insertion windows write into the
// new-footnote box.
constexpr int kNewFootnoteCallerCode = -11, kAllFootnotesViewerMode = -13;
}  // namespace

frmFootnoteManage::frmFootnoteManage(TextControl *document, QWidget *parent) : vh::frmFootnoteManage(document, parent) {
  AnnotationValues &v = annotationValues();
  SetDialogStatus(0);
  v.FootnoteAction = 0;
  v.FootnoteNumber = 0;
  v.NewFootnoteRtf.clear();
  QAction *recover = new QAction(QStringLiteral("R&ecover previous footnote"), this);
  recover->setObjectName(QStringLiteral("mnuRecover"));
  recover->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  recover->setShortcutContext(Qt::WindowShortcut);
  connect(recover, &QAction::triggered, this, [this] { RecoverPreviousFootnote(); });
  mnuFile->insertAction(mnuSetFontZoom, recover);
  // The editing aids of the two boxes are not built.
  for (const char *caption : {"&Find string", "&Replace strings", "F&ont    ( Ctrl-1 )", "Select &all", "&Copy", "C&ut",
                              "&Paste", "Enter &date", "&Word list", "ASCII s&ymbols", "U&nicode",
                              "&Paragraph    ( Ctrl-4 )", "&Numbering", "&Bold    ( Ctrl-Shift-B )",
                              "&Italic    ( Ctrl-Shift-I )", "&Underline    ( Ctrl-Shift-U )",
                              "&Strikethru    ( Ctrl-Shift-X )", "&Clear formatting    ( Ctrl-0 )", "&Directory lister",
                              "&Browser", "&Explorer", "&Small Explorer", "Text &editor", "&Desktop    ( Ctrl-Alt-D )"})
    connect(mnuEdit->addAction(QLatin1String(caption)), &QAction::triggered, this, [] { ShowOptionUnavailable(); });
  windowMenuCommand(this, mnuEdit, "mnuSmallStrings", QStringLiteral("&Small strings    ( Ctrl-9 )"), QString(),
                    [this] { ShowSmallStrings(); });
  // The storage area takes the new footnote's selection and inserts back
  // into it; the clipboard viewer retrieves into the box last typed in.
  windowMenuCommand(this, mnuEdit, "mnuCumulative", QStringLiteral("Cumulative c&lip"), QString(), [this] {
    showStorageAreaFor(kNewFootnoteCallerCode, *TXNewFootnote);
    TXNewFootnote->setFocus();
  });
  windowMenuCommand(this, mnuEdit, "mnuViewAndPaste", QStringLiteral("&View and paste    ( Ctrl-Alt-V )"), QString(),
                    [this] { ViewAndPaste(); });
  cmdOpen->setToolTip(QStringLiteral("Open footnote from disk"));
  cmdSaveAs->setToolTip(QStringLiteral("Save footnote to disk"));

  AttachSmartQuotes(TXNewFootnote);
  AttachSmartQuotes(TXAllFootnotes);
  // The shared insertion windows write into the new-footnote box while the
  // manager is open.
  G().InsertCallerCode = kNewFootnoteCallerCode;
  SetSmallStringsTarget(kNewFootnoteCallerCode, [this](const QString &fontName, const QString &text) {
    if (!fontName.isEmpty()) TXNewFootnote->setFontName(fontName);
    TXNewFootnote->setSelText(text);
  });
  connect(TXNewFootnote, &TextControl::KeyDown, this, [this](int &key, int &shift) {
    if (key == '9' && shift == shift::Ctrl) {
      key = 0;
      ShowSmallStrings();
    }
  });
  registerTextReceiver(kNewFootnoteCallerCode, [this] { return TextReceiver{TXNewFootnote, {}}; });
  registerTextReceiver(kAllFootnotesViewerMode, [this] { return TextReceiver{TXAllFootnotes, {}}; });
  for (TextControl *box : {TXNewFootnote, TXAllFootnotes}) {
    connect(box, &TextControl::KeyDown, this, [this, box](int &key, int &shift) {
      if (key == 'V' && shift == (shift::Ctrl | shift::Alt)) {
        key = 0;
        lastBox_ = box;
        ViewAndPaste();
      }
    });
    box->editor()->installEventFilter(this);
  }

  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (Loading || !doc_) return;
    annotationValues().FootnoteNumber = List1->row(item) + 1;
    if (doc_->footnoteGoto(annotationValues().FootnoteNumber)) ScrollToCharPosition(doc_, doc_->selStart(), 1);
  });

  FillFootnoteList();
  const ScribeSettings &s = G().settings;
  const int width = int(s.number(line::FootnoteWidth)), height = int(s.number(line::FootnoteHeight));
  resize(width >= 10600 ? width / 15 : 10600 / 15, height >= 6000 ? height / 15 : 6000 / 15);
  if (s.number(line::FootnoteLeft) > 0 || s.number(line::FootnoteTop) > 0)
    move(int(s.number(line::FootnoteLeft)) / 15, int(s.number(line::FootnoteTop)) / 15);
  ApplyWindowStyle(this);
}

frmFootnoteManage::~frmFootnoteManage() {
  SetSmallStringsTarget(kNewFootnoteCallerCode, {});
  unregisterTextReceiver(kNewFootnoteCallerCode);
  unregisterTextReceiver(kAllFootnotesViewerMode);
}

void frmFootnoteManage::ViewAndPaste() {
  const bool all = lastBox_ == TXAllFootnotes;
  showClipboardViewerFor(0, all ? kAllFootnotesViewerMode : kNewFootnoteCallerCode);
  (all ? TXAllFootnotes : TXNewFootnote)->setFocus();
}

void frmFootnoteManage::ShowSmallStrings() {
  G().InsertCallerCode = kNewFootnoteCallerCode;
  frmSmallStrings::showModal(this);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::showModal(TextControl *document, QWidget *parent) {
  frmFootnoteManage w(document, parent);
  w.Form_Activate();
  runModal(w);
  w.keepOnClosing();
}

void frmFootnoteManage::showEvent(QShowEvent *event) {
  vh::frmFootnoteManage::showEvent(event);
  if (splitterPlaced_) return;
  splitterPlaced_ = true;
  if (QLayout *l = layout()) l->activate();
  // A bar saved too near the top or the bottom starts in the middle.
  int top = int(G().settings.number(line::FootnoteSplitterTop));
  if (top < 40 || top > height() - 80) top = height() / 2;
  setSplitterBarTop(top);
}

void frmFootnoteManage::Form_Activate() {
  if (!Loading) return;
  const ScribeSettings &s = G().settings;
  if (s.number(line::FootnoteBoxZoom) >= 10) TXNewFootnote->setZoomFactor(int(s.number(line::FootnoteBoxZoom)));
  if (!s.text(line::FootnoteBoxFontName).isEmpty()) TXNewFootnote->setFontName(s.text(line::FootnoteBoxFontName));
  if (s.real(line::FootnoteBoxFontSize) > 0) TXNewFootnote->setFontSize(s.real(line::FootnoteBoxFontSize));
  TXNewFootnote->setFocus();
  TXNewFootnote->setDataChanged(false);
  QString name;
  if (DocumentWindowBase *w = ActiveDocument()) name = w->caption().mid(w->caption().lastIndexOf(QLatin1Char('/')) + 1);
  setCountCaption(name);
  Loading = false;
}

void frmFootnoteManage::handOver(int action, int number, const QByteArray &rtf) {
  AnnotationValues &v = annotationValues();
  if (action == 1) v.NewFootnoteRtf = rtf;
  else v.FootnoteNumber = number;
  v.FootnoteAction = action;
  SetDialogStatus(1);
}

void frmFootnoteManage::handOverNothing() { SetDialogStatus(0); }

void frmFootnoteManage::RecoverPreviousFootnote() {
  const QByteArray &previous = annotationValues().PreviousFootnoteRtf;
  if (!previous.isEmpty()) TXNewFootnote->setRtfSelText(previous);
}

void frmFootnoteManage::keepBoxDefaults(int zoom, const QString &fontName, double fontSize) {
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteBoxZoom, zoom);
  s.set(line::FootnoteBoxFontName, fontName);
  s.set(line::FootnoteBoxFontSize, fontSize);
}

QString frmFootnoteManage::pickFootnoteFile(const QString &title, const QString &proposed, bool save) {
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = save ? 1 : 0;
  h.FileDialogPattern = QStringLiteral("*.rtf;*.doc;*.docx");
  h.setValue(QStringLiteral("FileDialogTitle"), title);
  h.setValue(QStringLiteral("FileDialogSaveName"), proposed);
  h.ChosenFile.clear();
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  QDir::setCurrent(folder);
  return chosen;
}

bool frmFootnoteManage::loadBox(TextControl &box, const QString &path, int format) {
  SetLoadSaveAttributes(&box, format);
  return box.load(path, format);
}

bool frmFootnoteManage::saveBox(TextControl &box, const QString &path, int format) {
  SetLoadSaveAttributes(&box, format);
  return box.save(path, format);
}

void frmFootnoteManage::closing() {
  // The boxes are going: the shared insertion windows write into the
  // active text again.
  G().InsertCallerCode = 0;
  SetSmallStringsTarget(kNewFootnoteCallerCode, {});
  TXNewFootnote->setSelStart(0);
  TXNewFootnote->setSelLength(0);
  annotationValues().PreviousFootnoteRtf = TXNewFootnote->textLength() > 0 ? TXNewFootnote->rtfSelText() : QByteArray();
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteTop, y() * 15);
  s.set(line::FootnoteLeft, x() * 15);
  s.set(line::FootnoteWidth, width() * 15);
  s.set(line::FootnoteHeight, height() * 15);
  if (splitterPlaced_) s.set(line::FootnoteSplitterTop, splitterBarTop());
}

bool frmFootnoteManage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == TXNewFootnote->editor()) lastBox_ = TXNewFootnote;
    if (watched == TXAllFootnotes->editor()) lastBox_ = TXAllFootnotes;
  }
  return vh::frmFootnoteManage::eventFilter(watched, event);
}

}  // namespace vh::scribe
