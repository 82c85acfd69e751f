#include "word_processor/structure/table_of_contents_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/structure/section_scan.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {

namespace {


QPointer<frmTableOfContents> &openWindow() {
  static QPointer<frmTableOfContents> window;
  return window;
}

constexpr int kMinWidth = 8400, kMinHeight = 5800;  // twips
constexpr long kLinkColour = 0xFF8080;               // light blue (blue 255, green 128, red 128)
constexpr int kPaneTop = 1560;                       // twips

TextControl *documentText() {
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}

}  // namespace

QString tocMarker() {
  // An emptied marker box leaves the marker's default in force.
  const auto marker1 = [] {
    const QString m = firstCharacter(G().settings.text(line::TocMarker).trimmed());
    return m.isEmpty() ? QStringLiteral("\u00a7") : m;
  };
  const auto marker2 = [] {
    const QString m = firstCharacter(G().settings.text(line::SecondOutlineMarker).trimmed());
    return m.isEmpty() ? QStringLiteral("#") : m;
  };
  switch (G().settings.number(line::TocMarkerChoice)) {
    case 1: return marker1();
    case 2: return marker2();
    default:
      // The marker "Enter ToC marker into text" puts in.
      return G().settings.number(line::UseTocMarker2) == 1 ? marker2() : marker1();
  }
}

QString tocTargetName(int k, const QString &entryText) {
  return QStringLiteral("ToC_") + QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')) + QStringLiteral(" \u2014 ") +
         entryText;
}

int leadingNumber(const QString &text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) ++i;
  const qsizetype digits = i;
  while (i < t.size() && t.at(i).isDigit() && i - digits < 9) ++i;
  return i > digits ? t.left(i).toInt() : 0;
}

namespace {

const QString &wordTocFieldData() {
  static const QString data = QStringLiteral("TOC \\o \"1-6\" \\h");
  return data;
}

// The headings as the field shows them until another word processor
// brings it up to date; line breaks, not paragraph ends, so that the
// field's result stays one run.
QString wordTocResult(const TextControl &t) {
  QStringList lines;
  for (const TocEntry &e : scanTocEntries(t.text(), tocMarker()))
    lines << QString(4 * std::max(0, e.level - 1), u' ') + e.text.trimmed();
  return lines.isEmpty() ? QStringLiteral("Table of Contents") : lines.join(QLatin1Char('\n'));
}

}  // namespace

int WordTableOfContentsField(TextControl &text) {
  const int current = text.fieldCurrent();
  int found = 0;
  for (int id = text.fieldNext(0); id != 0 && found == 0; id = text.fieldNext(id)) {
    text.setFieldCurrent(id);
    // Word writes its own switches after the field's name.
    if (text.fieldType() == 0 && text.fieldData().trimmed().startsWith(QLatin1String("TOC "), Qt::CaseInsensitive))
      found = id;
  }
  if (current > 0) text.setFieldCurrent(current);
  return found;
}

bool UpdateWordTableOfContents(TextControl &t) {
  const int id = WordTableOfContentsField(t);
  if (id == 0) return false;
  t.setFieldCurrent(id);
  const QString result = wordTocResult(t);
  if (t.fieldText() == result) return false;
  t.setFieldText(result);
  return true;
}

bool DeleteWordTableOfContents(TextControl &t) {
  const int id = WordTableOfContentsField(t);
  if (id == 0) return false;
  t.setFieldCurrent(id);
  return t.fieldDelete(false);
}

void InsertWordTableOfContents(TextControl &t, bool atTop) {
  DeleteWordTableOfContents(t);
  const QString result = wordTocResult(t);
  const int at = atTop ? 0 : t.textLength();
  t.setSelStart(at);
  t.setSelLength(0);
  t.setSelText(QStringLiteral("\r\n\r\n"));
  t.setSelStart(atTop ? 0 : at + 4);
  t.setSelLength(0);
  if (t.fieldInsert(result)) t.setFieldData(wordTocFieldData());
  t.setSelStart(atTop ? 0 : at);
  t.setSelLength(0);
}

TocTable buildTableOfContents(TextControl &doc, TextControl &pane, const QString &marker, bool bookmarks,
                              int increment) {
  TocTable t;
  const QString text = doc.text();
  const QList<TocEntry> entries = scanTocEntries(text, marker);
  // The entries stand at indices of the text's string, where a character
  // beyond the basic plane is two units; the control counts it once.
  const StringPositions places(text);
  QList<int> positions;
  positions.reserve(entries.size());
  for (const TocEntry &e : entries) positions << places.position(e.position - 1);
  const QList<int> pages = doc.pagesAtPositions(positions);
  t.text.clear();
  t.page.clear();
  t.position.clear();
  QList<TextControl::TargetEntry> wanted;
  for (qsizetype k = 0; k < entries.size(); ++k) {
    const TocEntry &e = entries[k];
    t.text << QString(4 * std::max(0, e.level - 1), u' ') + e.text;
    t.page << QString::number(pages.value(k, 1));
    t.position << QString::number(positions[k] + 1);
    if (bookmarks) wanted.append({0, tocTargetName(int(k) + 1, t.text.back()), positions[k]});
  }
  // Per entry the target made for it, empty when the text refused one.
  QStringList targets(entries.size());
  if (bookmarks) {
    const QList<int> made = doc.targetInsertAll(wanted);
    // Numbered by the targets made, so that a refused one shifts no later
    // link: the names of those after it are set again one lower.
    int number = 0;
    for (qsizetype k = 0; k < entries.size(); ++k) {
      if (!made.value(k)) continue;
      const QString name = tocTargetName(++number, t.text[k]);
      if (name == wanted[k].name || doc.setTargetName(made[k], name)) targets[k] = name;
    }
  }

  pane.setText(QStringLiteral("\r\n"));
  const int n = int(entries.size());
  t.id = pane.tableInsert(n + 2, 2, pane.textLength());
  pane.beginTableUpdate();
  for (int row = 1; row <= n + 2; ++row)
    for (int column = 1; column <= 2; ++column) {
      pane.setTableCellAttribute(t.id, row, column, 2, 0);
      pane.setTableCellAttribute(t.id, row, column, 9, 260);
      pane.setTableCellAttribute(t.id, row, column, 1, column == 1 ? 7000 : 1200);
    }
  pane.endTableUpdate();
  // The cells are filled in one edit of the pane's document, laid out once
  // at its end: cell by cell the table would be laid out anew each time.
  QTextTable *table = nullptr;
  for (QTextFrame *frame : pane.document()->rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable *>(frame))) break;
  if (!table) return t;
  QTextCursor edit(pane.document());
  edit.beginEditBlock();
  const auto put = [table](int row, int column, const QString &text, const QString &target) {
    QTextCursor c = table->cellAt(row - 1, column - 1).firstCursorPosition();
    QTextCharFormat f = c.charFormat();
    if (!target.isEmpty()) {
      f.setProperty(rtf::kFieldIdProperty, rtf::newFieldId());
      f.setProperty(rtf::kFieldTypeProperty, 2);
      f.setProperty(rtf::kFieldDataProperty, target);
      f.setForeground(colourFromValue(kLinkColour));
    }
    QString cell = controlTextToQt(text);
    cell.replace(QChar::ParagraphSeparator, u' ');
    c.insertText(cell, f);
  };
  put(1, 1, QStringLiteral("Contents"), QString());
  put(2, 2, QStringLiteral("Page"), QString());
  for (int k = 0; k < n; ++k) {
    put(k + 3, 1, t.text[k], targets[k]);
    put(k + 3, 2, QString::number(t.page[k].toInt() + increment), QString());
  }
  edit.endEditBlock();
  return t;
}

frmTableOfContents::frmTableOfContents(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTableOfContents"));
  setWindowTitle(QStringLiteral("Table of contents"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  menu = objectNamed(new QMenuBar(this), "menu");
  layout->setMenuBar(menu);

  QMenu *file = menu->addMenu(QStringLiteral("&File"));
  QMenu *edit = menu->addMenu(QStringLiteral("&Edit"));
  QMenu *view = menu->addMenu(QStringLiteral("&View"));
  const auto item = [this](QMenu *m, const char *name, const char *caption, const char *keys, std::function<void()> run) {
    QAction *a = m->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    if (*keys) {
      a->setShortcut(QKeySequence(QLatin1String(keys)));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  item(file, "mnuRemake", "&Make table now", "F5", [this] { MakeTable(); });
  item(file, "mnuAlterIncrement", "&Alter increment in column 2", "Ctrl+F5", [this] { AlterIncrement(); });
  item(file, "mnuTransfer", "&Transfer", "F11", [this] { Transfer(); });
  item(file, "mnuGotoEntry", "&Goto", "F12", [this] { GotoEntry(); });
  item(file, "mnuClip", "&Clipboard", "", [this] { cmdClip->click(); });
  item(file, "mnuSave", "&Save", "Ctrl+S", [this] { Save(); });
  item(file, "mnuDirLister", "&Directory lister", "F2", [] {
    DocumentWindowBase *w = ActiveDocument();
    const QString caption = w ? w->caption() : QString();
    const qsizetype slash = std::max(caption.lastIndexOf(u'/'), caption.lastIndexOf(u'\\'));
    ShowDirectoryLister(1, slash >= 0 ? caption.left(slash + 1) : QString());
  });
  item(file, "mnuExit", "E&xit", "", [this] { close(); });
  item(edit, "mnuFind", "&Find", "Ctrl+F", [this] { FindReplaceDialog::runFind(*TXTextControl1, this); });
  item(edit, "mnuReplace", "&Replace", "Ctrl+R", [this] { FindReplaceDialog::run(*TXTextControl1, this); });
  item(edit, "mnuSelectAll", "Select &all", "Ctrl+A", [this] { TXTextControl1->selectAll(); });
  item(view, "mnuShowLines", "Grid&lines", "Ctrl+G", [this] { cmdLines->click(); });
  item(view, "mnuBookmarks", "&Bookmarks", "Ctrl+B", [this] { cmdBookmarks->click(); });
  item(view, "mnuSize", "Window si&ze", "Ctrl+F2", [this] { CentreFormOnMain(this, 1); });
  item(view, "mnuPageView", "&Page view    ( Alt-F3 )", "Alt+F3", [this] { TogglePageView(); });
  item(view, "mnuCtrlChars", "&Control characters", "Ctrl+F3",
       [this] { TXTextControl1->setControlChars(!TXTextControl1->controlChars()); });
  item(view, "mnuFont", "&Font", "Ctrl+Shift+F3", [this] { QuickNameSize(); });

  auto *buttons = new QHBoxLayout;
  // Every button as wide as its caption: the layout then keeps the window
  // wide enough for all of them.
  const auto button = [this, buttons](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QLatin1String(caption), this), name);
    b->setMinimumWidth(b->sizeHint().width());
    buttons->addWidget(b);
    return b;
  };
  cmdRemake = button("cmdRemake", "&Make table now");
  cmdGoto = button("cmdGoto", "&Goto");
  cmdTransfer = button("cmdTransfer", "&Transfer");
  cmdClip = button("cmdClip", "&Clipboard");
  cmdSave = button("cmdSave", "&Save");
  cmdLines = button("cmdLines", "Grid&lines");
  cmdBookmarks = button("cmdBookmarks", "&Bookmarks");
  cmdFont = button("cmdFont", "&Font");
  cmdClose = button("cmdClose", "E&xit");
  layout->addLayout(buttons);
  auto *options = new QHBoxLayout;
  chkInsertBookmark = objectNamed(new QCheckBox(QStringLiteral("Always insert bookmarks"), this), "chkInsertBookmark");
  chkUsePageIncrement =
      objectNamed(new QCheckBox(QStringLiteral("Always use page increment"), this), "chkUsePageIncrement");
  txtPageNoIncrement = objectNamed(new QLineEdit(this), "txtPageNoIncrement");
  txtPageNoIncrement->setMaximumWidth(80);
  options->addWidget(chkInsertBookmark);
  options->addWidget(chkUsePageIncrement);
  options->addWidget(txtPageNoIncrement);
  options->addStretch(1);
  layout->addLayout(options);

  auto *bar = new TextButtonBar(this);
  auto *ruler = new TextRuler(this);
  layout->addWidget(bar);
  layout->addWidget(ruler);
  auto *paneRow = new QHBoxLayout;
  lblLeftMargin = objectNamed(new QLabel(this), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(twipsToPixels(360));
  lblLeftMargin->hide();
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  paneRow->addWidget(lblLeftMargin);
  paneRow->addWidget(TXTextControl1, 1);
  layout->addLayout(paneRow, 1);
  auto *status = new TextStatusBar(this);
  layout->addWidget(status);
  bar->setTextControl(TXTextControl1);
  ruler->setTextControl(TXTextControl1);
  status->setTextControl(TXTextControl1);
  TXTextControl1->editor()->installEventFilter(this);
  AttachSmartQuotes(TXTextControl1, true);

  connect(cmdRemake, &QPushButton::clicked, this, &frmTableOfContents::MakeTable);
  connect(cmdGoto, &QPushButton::clicked, this, &frmTableOfContents::GotoEntry);
  connect(cmdTransfer, &QPushButton::clicked, this, &frmTableOfContents::Transfer);
  connect(cmdSave, &QPushButton::clicked, this, &frmTableOfContents::Save);
  connect(cmdFont, &QPushButton::clicked, this, &frmTableOfContents::QuickNameSize);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdClip, &QPushButton::clicked, this, [this] {
    auto *data = new QMimeData;
    const QByteArray rtf = TXTextControl1->selLength() > 0 ? TXTextControl1->rtfSelText() : QByteArray();
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setText(TXTextControl1->selText());
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setMimeData(data);
    ShowClipboardContents();
  });
  connect(cmdLines, &QPushButton::clicked, this, [this] {
    const bool on = !TXTextControl1->tableGridlines();
    TXTextControl1->setTableGridlines(on);
    G().settings.set(line::TocGridLines, on ? 1 : 0);
  });
  connect(cmdBookmarks, &QPushButton::clicked, this, [] { Host::current().showSharedWindow(QStringLiteral("WordBookmarks")); });
  connect(chkInsertBookmark, &QCheckBox::toggled, this, [](bool on) { G().settings.set(line::InsertTocBookmarks, on ? 1 : 0); });
  connect(chkUsePageIncrement, &QCheckBox::toggled, this, [](bool on) { G().settings.set(line::UsePageIncrement, on ? 1 : 0); });
  connect(txtPageNoIncrement, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(line::PageIncrement, t); });
  connect(TXTextControl1, &TextControl::FieldEntered, this, [this](int id) {
    TextControl &p = *TXTextControl1;
    p.setFieldCurrent(id);
    p.setToolTip(QStringLiteral("Field: ") + QString::number(id) + QStringLiteral("; Type: ") +
                 QString::number(p.fieldType()) + QStringLiteral("; Data: ") + p.fieldData());
    p.editor()->viewport()->setCursor(Qt::PointingHandCursor);
  });
  connect(TXTextControl1, &TextControl::FieldLeft, this, [this](int) {
    TXTextControl1->setToolTip(QString());
    TXTextControl1->editor()->viewport()->unsetCursor();
  });

  if (TextControl *doc = documentText()) StartCaret = doc->selStart();
  TXTextControl1->setTableGridlines(G().settings.number(line::TocGridLines) != 0);
  chkInsertBookmark->setChecked(G().settings.number(line::InsertTocBookmarks) == 1);
  chkUsePageIncrement->setChecked(G().settings.number(line::UsePageIncrement) == 1);
  txtPageNoIncrement->setText(G().settings.text(line::PageIncrement));
  const int zoom = int(G().settings.number(line::ShowTextZoom));
  TXTextControl1->setZoomFactor(zoom >= 10 && zoom <= 500 ? zoom : 100);
  ApplyWindowStyle(this);
  int width = int(G().settings.number(line::TocWindowWidth)), height = int(G().settings.number(line::TocWindowHeight));
  resize(twipsToPixels(width > 0 ? std::max(width, kMinWidth) : kMinWidth),
         twipsToPixels(height > 0 ? std::max(height, kMinHeight) : kMinHeight));
  const int left = int(G().settings.number(line::TocWindowLeft)), top = int(G().settings.number(line::TocWindowTop));
  if (left > 0 || top > 0) move(twipsToPixels(left), twipsToPixels(top));
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  // Beside the text the main window's menu keys hold for the whole program:
  // the pane's keys and this window's menu keys (F5, F12, Ctrl+S...) come
  // first, or they would run the main window's command or nothing at all.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    if (focus != TXTextControl1->editor()) return false;
    return paneKey(key.key(), key.keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
  });
  cmdRemake->setFocus();
}

frmTableOfContents::~frmTableOfContents() {
  if (openWindow() == this) openWindow() = nullptr;
}

frmTableOfContents *frmTableOfContents::current() { return openWindow(); }

frmTableOfContents *frmTableOfContents::showModeless(QWidget *parent) {
  if (!openWindow()) openWindow() = new frmTableOfContents(parent ? parent : Host::current().mainWindow());
  frmTableOfContents *w = openWindow();
  w->show();
  w->raise();
  w->activateWindow();
  w->cmdRemake->setFocus();
  return w;
}

void frmTableOfContents::showModal(QWidget *parent) {
  // The structure window waits for it; an open modeless one goes first.
  if (openWindow()) openWindow()->close();
  frmTableOfContents w(parent ? parent : Host::current().mainWindow());
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  openWindow() = &w;
  runModal(w);
  if (w.isVisible()) w.close();
}

void frmTableOfContents::MakeTable() {
  TextControl *doc = documentText();
  if (!doc || doc->textLength() == 0) return;
  const bool bookmarks = chkInsertBookmark->isChecked();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (bookmarks) {
    // Targets of an earlier build go; the text's other targets stay.
    QList<int> old;
    for (const TextControl::TargetEntry &e : doc->targets())
      if (e.name.startsWith(QLatin1String("ToC_"))) old << e.id;
    doc->targetDeleteAll(old);
  }
  if (doc->viewMode() != TextControl::PageView) {
    doc->setViewMode(TextControl::PageView);
    if (G().frame) G().frame->LayoutActiveText();
  }
  PageIncrement = chkUsePageIncrement->isChecked() ? leadingNumber(txtPageNoIncrement->text()) : 0;

  TocTable table = buildTableOfContents(*doc, *TXTextControl1, tocMarker(), bookmarks, PageIncrement);
  EntryText = table.text;
  EntryPage = table.page;
  EntryPos = table.position;
  TableId = table.id;
  TextControl &pane = *TXTextControl1;
  pane.setSelStart(0);
  doc->setSelStart(0);
  doc->setSelLength(0);
  QApplication::restoreOverrideCursor();
  activateWindow();
  pane.setFocus();
}

void frmTableOfContents::GotoEntry() {
  const int row = TXTextControl1->tableRowAtInputPos();
  if (row <= 0) return;
  const int p = row >= 3 && row - 3 < EntryPos.size() ? EntryPos[row - 3].toInt() : 0;
  if (TextControl *doc = documentText()) {
    doc->setSelStart(p);
    doc->setSelLength(0);
    ScrollToCharPosition(doc, p, 0);
  }
  activateWindow();
  TXTextControl1->setFocus();
  TXTextControl1->setSelLength(0);
}

void frmTableOfContents::Transfer() {
  TextControl *doc = documentText();
  if (!doc) return;
  TextControl &pane = *TXTextControl1;
  pane.setSelStart(0);
  pane.setSelLength(pane.textLength());
  const QByteArray table = pane.rtfSelText();
  doc->setSelLength(0);
  const bool top = G().settings.number(line::TocAtTop) == 1;
  doc->setSelStart(top ? 0 : doc->textLength());
  doc->setTableGridlines(false);
  doc->setRtfSelText(table);
  // The table stands on a page of its own before the text (or after it).
  doc->pageBreakInsert();
  doc->setFocus();
  doc->setSelStart(0);
  MarkActiveTextAltered();
}

void frmTableOfContents::AlterIncrement() {
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Alter numbers in right column by this value:"), windowTitle(), QString(), this);
  if (!answer || answer->trimmed().isEmpty()) return;
  TextControl &pane = *TXTextControl1;
  const int table = pane.tableAtInputPos();
  const int by = leadingNumber(*answer);
  for (int row = 1; row <= pane.tableRows(table); ++row) {
    const QString s = pane.tableCellText(table, row, 2);
    if (!s.trimmed().isEmpty() && s.trimmed().at(0).isDigit())
      pane.setTableCellText(table, row, 2, QString::number(leadingNumber(s) + by));
  }
}

void frmTableOfContents::Save() {
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = 1;
  h.FileDialogPattern = QStringLiteral("*.rtf;*.doc;*.docx");
  h.setValue(QStringLiteral("FileDialogTitle"), QStringLiteral("Save table to disk"));
  h.setValue(QStringLiteral("FileDialogSaveName"), G().settings.text(line::TocTableFile));
  h.ChosenFile.clear();
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QDir::setCurrent(folder);
  if (h.DialogResult == 0) return;
  const QString path = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  if (path.isEmpty()) return;
  // A text open in a document window is that window's: the table written
  // over it would replace the text on disk.
  if (SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), this)) return;
  G().settings.set(line::TocTableFile, path);
  const int format = TextFormatFromExtension(path);
  SetLoadSaveAttributes(TXTextControl1, format);
  // The file is written whole or not at all; a failure is said, always.
  SaveControlOrReport(*TXTextControl1, path, format);
  QDir::setCurrent(folder);
}

void frmTableOfContents::TogglePageView() {
  TextControl &pane = *TXTextControl1;
  if (pane.viewMode() != TextControl::NormalView) {
    lblLeftMargin->show();
    pane.setViewMode(TextControl::NormalView);
  } else {
    lblLeftMargin->hide();
    pane.setViewMode(TextControl::PageView);
    pane.setDarkPageBackground(G().settings.number(line::DarkPageBackground) == 1);
  }
}

void frmTableOfContents::ClearFormatting() {
  TextControl &p = *TXTextControl1;
  p.setFontItalic(0);
  p.setFontUnderline(0);
  p.setFontStrikethru(0);
  p.setFontBold(0);
  p.setBaseLine(0);
  p.setSmallCaps(0);
  p.setTextBkColor(0xFFFFFF);
  p.setForeColor(0);
}

void frmTableOfContents::TransposeCharacters() {
  // Each character whole, one beyond the basic plane included, with its
  // own format.
  SwapCharactersAtCaret(*TXTextControl1);
  TXTextControl1->setFocus();
}

void frmTableOfContents::QuickNameSize() {
  TextControl &p = *TXTextControl1;
  std::array<int, 7> flags{p.fontBold() == 1, p.fontItalic() == 1, p.fontUnderline() == 1, p.fontStrikethru() == 1,
                           0, 0, 0};
  const QString size = p.fontSize() > 0 ? QString::number(qRound(p.fontSize())) : QString();
  Host &h = Host::current();
  h.setValue(QStringLiteral("SubSuperOffset"), int(G().settings.number(line::SuperscriptOffset)));
  const QuickFontChoice choice = frmQuickNameSize::ask(p.fontName(), size, flags, this);
  p.setFocus();
  if (!choice.accepted) return;
  if (!choice.fontName.isEmpty()) p.setFontName(choice.fontName);
  if (choice.size > 0) p.setFontSize(choice.size);
  if (choice.styleCode >= 1) ClearFormatting();
  const int offset = int(G().settings.number(line::SuperscriptOffset));
  switch (choice.styleCode) {
    case 2: p.setFontBold(1); break;
    case 3: p.setFontItalic(1); break;
    case 4:
      p.setFontBold(1);
      p.setFontItalic(1);
      break;
    case 5: p.setFontUnderline(1); break;
    case 6: p.setSelText(p.selText().toUpper()); break;
    case 7: p.setSelText(p.selText().toLower()); break;
    case 9: p.setBaseLine(offset); break;
    case 10: p.setBaseLine(-offset); break;
    case 11: p.setFontStrikethru(1); break;
    default: break;
  }
}

bool frmTableOfContents::paneKey(int key, Qt::KeyboardModifiers m) {
  TextControl &p = *TXTextControl1;
  const auto is = [m](Qt::KeyboardModifiers want) { return m == want; };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
  const auto toggle = [&p](int (TextControl::*get)() const, void (TextControl::*set)(int)) { (p.*set)((p.*get)() ? 0 : 1); };
  const int offset = int(G().settings.number(line::SuperscriptOffset));
  // Tab types a tab but, as in the other tool panes, never over a selection.
  if (key == Qt::Key_Tab && is(Qt::NoModifier)) {
    if (p.selLength() == 0) p.setSelText(QStringLiteral("\t"));
    return true;
  }
  if (key == Qt::Key_F10 && is(alt)) return Host::current().showCustomPrograms(), true;
  if (key == Qt::Key_0 && is(ctrl)) return FontDialog::run(p, this), true;
  if (key == Qt::Key_1 && is(ctrl)) return QuickNameSize(), true;
  if ((key == Qt::Key_2 || key == Qt::Key_4) && is(ctrl)) return ParagraphDialog::run(p, this), true;
  if (key == Qt::Key_7 && is(ctrl)) return PageSetupDialog::run(p, this), true;
  if (key == Qt::Key_8 && is(ctrl)) {
    if (!p.tableAttrDialog()) {
      WarnNotInTableCell();
      FocusActiveText();
    }
    return true;
  }
  if (key == Qt::Key_T && is(ctrl)) return TabsDialog::run(p, this), true;
  if (key == Qt::Key_Y && is(ctrl | alt)) return SymbolDialog::run(p, this), true;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (is(ctrl | shift) || is(alt) || is(alt | shift))) {
    const int which = is(ctrl | shift) ? 0 : is(alt) ? 1 : 2;
    p.setSelText(G().settings.text(line::TextSnippet1 + which) + QStringLiteral("\r\n"));
    return true;
  }
  if (key == Qt::Key_S && is(alt)) return TransposeCharacters(), true;
  if ((key == Qt::Key_B && (is(ctrl | shift) || is(alt))))
    return toggle(&TextControl::fontBold, &TextControl::setFontBold), true;
  if ((key == Qt::Key_I && (is(ctrl | shift) || is(alt))))
    return toggle(&TextControl::fontItalic, &TextControl::setFontItalic), true;
  if ((key == Qt::Key_U && (is(ctrl | shift) || is(alt))))
    return toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline), true;
  if (key == Qt::Key_Right && is(alt)) return p.setSelText(p.selText().toUpper()), true;
  if (key == Qt::Key_Left && is(alt)) return p.setSelText(p.selText().toLower()), true;
  if (key == Qt::Key_Up && is(alt)) return p.setBaseLine(offset), true;
  if (key == Qt::Key_Down && is(alt)) return p.setBaseLine(-offset), true;
  if (key == Qt::Key_Home && is(ctrl | shift)) return ClearFormatting(), true;
  return false;
}

bool frmTableOfContents::eventFilter(QObject *watched, QEvent *event) {
  if (watched == TXTextControl1->editor()) {
    if (event->type() == QEvent::KeyPress) {
      const auto *k = static_cast<QKeyEvent *>(event);
      const Qt::KeyboardModifiers m =
          k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
      if (paneKey(k->key(), m)) return true;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      QMetaObject::invokeMethod(this, [this] { GotoEntry(); }, Qt::QueuedConnection);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTableOfContents::keepPlacement() {
  if (closed_) return;
  closed_ = true;
  G().settings.set(line::TocWindowWidth, pixelsToTwips(width()));
  G().settings.set(line::TocWindowHeight, pixelsToTwips(height()));
  G().settings.set(line::TocWindowTop, pixelsToTwips(y()));
  G().settings.set(line::TocWindowLeft, pixelsToTwips(x()));
  G().settings.set(line::PageIncrement, txtPageNoIncrement->text());
  // The text's caret goes back where it was when the window opened.
  if (TextControl *doc = documentText()) {
    doc->setSelStart(std::min(StartCaret, doc->textLength()));
    doc->setSelLength(0);
  }
}

void frmTableOfContents::done(int result) {
  keepPlacement();
  QDialog::done(result);
}

void frmTableOfContents::closeEvent(QCloseEvent *event) {
  keepPlacement();
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe
