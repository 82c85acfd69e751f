#include "common/format_dialogs/field_list_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/link_helpers.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/row_height_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {
const QString kListPlace = QStringLiteral("FieldList");
constexpr int kListMinWidthTwips = 6588, kListMinHeightTwips = 5028, kScribeMinWidthTwips = 10440;
const QStringList kHeaders = {QStringLiteral("No."), QStringLiteral("Text"), QStringLiteral("Contents"),
                              QStringLiteral("Type"), QStringLiteral("Location")};
const QStringList kBrowserHeaders = {QStringLiteral("No."), QStringLiteral("Text"), QStringLiteral("Contents"),
                                     QStringLiteral("Position")};

// The row's cells in the browser's form; numbers are kept as numbers so a
// header click sorts them by value.

QList<QVariant> browserCells(const ListedField &f) {
  QString contents;
  if (f.type == 1 || f.type == 2)
    contents = f.contents;
  else if (f.type == 0)
    contents = QStringLiteral("(text)");
  return {f.number, f.text.isEmpty() ? QStringLiteral("(hyperlink target)") : f.text, contents, f.location};
}
}  // namespace

QList<ListedField> listedFields(TextControl &text) { return listedFields(text, {}); }

QList<ListedField> listedFields(TextControl &text, const std::function<bool(int)> &read) {
  QList<ListedField> out;
  const int caret = text.selStart();
  for (int id = text.fieldNext(0); id != 0; id = text.fieldNext(id)) {
    if (read && !read(int(out.size()))) break;
    text.setFieldCurrent(id);
    ListedField f;
    f.number = id;
    f.text = text.fieldText();
    f.type = text.fieldType();
    f.link = f.type != 0;
    f.contents = f.link ? text.fieldTypeData() : text.fieldData();
    // A note kept as rich text is listed by its words.
    if (!f.link && rtf::looksLikeRtf(f.contents.left(16).toLatin1())) {
      QTextDocument note;
      rtf::read(rtf::heldRtfBytes(f.contents), &note);
      f.contents = note.toPlainText();
    }
    f.location = text.fieldStart();
    out << f;
  }
  text.setSelStart(caret);
  return out;
}

QString fieldClipBlock(const ListedField &f) {
  return QStringLiteral("Field No.: ") + QString::number(f.number) + QStringLiteral("\r\nText: ") + f.text +
         QStringLiteral("\r\nContents: \r\n") + f.contents + QStringLiteral("\r\n\r\n");
}

frmListFields::frmListFields(QWidget *parent, FieldListForm form) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("frmListFields"));
  setWindowTitle(QStringLiteral("Fields in text"));
  setSizeGripEnabled(true);
  Host &host = Host::current();
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  auto command = [this](const QString &caption, std::function<void()> run) {
    QAction *a = menuBar->addAction(caption);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  if (!scribeForm()) {
    command(QStringLiteral("E&xit"), [this] { cmdCancel_Click(); });
    command(QStringLiteral("&Delete"), [this] { cmdDelete_Click(); });
    command(QStringLiteral("Select &all"), [this] { SelectAll(); });
  }
  if (browserForm()) {
    command(QStringLiteral("&Refresh"), [this] { mnuRefresh_Click(); });
    command(QStringLiteral("Export to &text window"), [this] { ExportFields(); });
    command(QStringLiteral("Sho&w text window"), [this] { ToggleContentsFrame(); });
  } else if (corpusForm()) {
    command(QStringLiteral("&Clip selection"), [this] { cmdClip_Click(); });
    command(QStringLiteral("&View text window"), [this] { cmdClipToText_Click(); });
    command(QStringLiteral("&Hide"), [this] {
      fraContents->hide();
      resizeEvent(nullptr);
    });
    command(QStringLiteral("&Refresh"), [this] { mnuRefresh_Click(); });
    command(QStringLiteral("&Goto field"), [this] { cmdGoto_Click(); });
    command(QStringLiteral("&URL/ File"), [this] { cmdLoad_Click(); });
  } else if (scribeForm()) {
    buildScribeMenus();
    // The list stays open beside the main window, whose menu keys are the
    // whole program's: the list's own menu keys (F5, F8, F12, Ctrl+H) come first.
    keepWindowKeysFirst(this);
  } else {
  command(QStringLiteral("&Clip selection"), [this] { cmdClip_Click(); });
  command(QStringLiteral("Ro&w height"), [this] { mnuRowHeight_Click(); });
  command(QStringLiteral("&Font"), [this] { mnuFont_Click(); });
  command(QStringLiteral("&View text window"), [this] { cmdClipToText_Click(); });
  command(QStringLiteral("&Hide"), [this] {
    fraContents->hide();
    resizeEvent(nullptr);
  });
  command(QStringLiteral("&Refresh"), [this] { mnuRefresh_Click(); });
  command(QStringLiteral("&Edit contents"), [this] { mnuEditContents_Click(); });
  command(QStringLiteral("&URL/ File"), [this] { cmdLoad_Click(); });
  command(QStringLiteral("&Goto field"), [this] { cmdGoto_Click(); });
  if (host.value(QStringLiteral("FieldListAnchors"), 0).toInt() == 1) {
    QAction *edit = command(QStringLiteral("Edit &field from text"), [this] { mnuEditFieldFromText_Click(); });
    edit->setObjectName(QStringLiteral("mnuEditFieldFromText"));
    edit->setShortcut(QKeySequence(Qt::Key_F5));
    edit->setShortcutContext(Qt::WindowShortcut);
    QAction *anchors = command(QStringLiteral("&Anchors-Targets"), [this] { mnuAnchorsTargets_Click(); });
    anchors->setObjectName(QStringLiteral("mnuAnchorsTargets"));
  }
  }

  mnuGridPopup = new QMenu(this);
  auto popup = [this](const QString &caption, std::function<void()> run) {
    connect(mnuGridPopup->addAction(caption), &QAction::triggered, this, std::move(run));
  };
  if (scribeForm()) {
    popup(QStringLiteral("Goto field"), [this] { cmdGoto_Click(); });
    popup(QStringLiteral("Edit &field from text"), [this] { mnuEditFieldFromText_Click(); });
    popup(QStringLiteral("Goto URL / Load file"), [this] { cmdLoad_Click(); });
    mnuGridPopup->addSeparator();
    popup(QStringLiteral("Refresh"), [this] { mnuRefresh_Click(); });
    mnuGridPopup->addSeparator();
    popup(QStringLiteral("Clip list"), [this] { cmdClip_Click(); });
    popup(QStringLiteral("Export to window"), [this] { cmdClipToText_Click(); });
    popup(QStringLiteral("Toggle view"), [this] { mnuToggleView_Click(); });
    popup(QStringLiteral("Select all"), [this] { SelectAll(); });
    mnuGridPopup->addSeparator();
    popup(QStringLiteral("Delete"), [this] { cmdDelete_Click(); });
    popup(QStringLiteral("Exit"), [this] { cmdCancel_Click(); });
  } else {
  if (corpusForm()) {
    popup(QStringLiteral("URL/File"), [this] { cmdLoad_Click(); });
    popup(QStringLiteral("Goto field"), [this] { cmdGoto_Click(); });
  } else {
    popup(QStringLiteral("Goto field"), [this] { cmdGoto_Click(); });
    popup(QStringLiteral("URL/File"), [this] { cmdLoad_Click(); });
    popup(QStringLiteral("Edit contents"), [this] { mnuEditContents_Click(); });
    if (!browserForm() && host.value(QStringLiteral("FieldListAnchors"), 0).toInt() == 1)
      popup(QStringLiteral("Edit &field from text"), [this] { mnuEditFieldFromText_Click(); });
  }
  mnuGridPopup->addSeparator();
  popup(QStringLiteral("Refresh"), [this] { mnuRefresh_Click(); });
  mnuGridPopup->addSeparator();
  popup(QStringLiteral("Clip list"), [this] { cmdClip_Click(); });
  popup(QStringLiteral("View window"), [this] { cmdClipToText_Click(); });
  popup(QStringLiteral("Hide window"), [this] {
    fraContents->hide();
    resizeEvent(nullptr);
  });
  mnuGridPopup->addSeparator();
  popup(QStringLiteral("Select all"), [this] { SelectAll(); });
  popup(QStringLiteral("Delete"), [this] { cmdDelete_Click(); });
  mnuGridPopup->addSeparator();
  popup(QStringLiteral("Exit"), [this] { cmdCancel_Click(); });
  }

  if (scribeForm()) buildScribeControls(layout);
  fraProgress = objectNamed(new QFrame(this), "fraProgress");
  auto *progress = new QHBoxLayout(fraProgress);
  progress->addWidget(new QLabel(QStringLiteral("Listing fields"), fraProgress));
  lblProgress = objectNamed(new QLabel(fraProgress), "lblProgress");
  progress->addWidget(lblProgress, 1);
  if (scribeForm()) {
    cmdEscape = objectNamed(new QPushButton(QStringLiteral("Stop"), fraProgress), "cmdEscape");
    cmdEscape->setAutoDefault(false);
    cmdEscape->installEventFilter(this);
    progress->addWidget(cmdEscape);
    connect(cmdEscape, &QPushButton::clicked, this, [this] { cmdEscape_Click(); });
  }
  fraProgress->hide();
  layout->addWidget(fraProgress);

  const QStringList &headers = browserForm() ? kBrowserHeaders : kHeaders;
  igFields = objectNamed(new QTableWidget(0, int(headers.size()), this), "igFields");
  igFields->setHorizontalHeaderLabels(headers);
  igFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
  igFields->setSelectionBehavior(QAbstractItemView::SelectRows);
  igFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
  igFields->setWordWrap(true);
  igFields->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #0000C0; }"));
  igFields->verticalHeader()->hide();
  igFields->setContextMenuPolicy(Qt::NoContextMenu);
  igFields->installEventFilter(this);
  igFields->viewport()->installEventFilter(this);
  const int rowHeight = host.keptValue(QStringLiteral("FieldList.RowHeight"), corpusForm() ? 36 : 0).toInt();
  if (rowHeight > 0) igFields->verticalHeader()->setDefaultSectionSize(rowHeight);
  const QString fontName =
      host.keptValue(QStringLiteral("FieldList.FontName"), corpusForm() ? QStringLiteral("Calibri") : QString()).toString();
  if (!fontName.isEmpty()) {
    QFont f(fontName);
    const int size = host.keptValue(QStringLiteral("FieldList.FontSize"), corpusForm() ? 11 : 0).toInt();
    if (size > 0) f.setPointSize(size);
    igFields->setFont(f);
  }
  layout->addWidget(igFields, 1);
  if (scribeForm()) focusCycle_.prepend(igFields);
  if (!browserForm()) connect(igFields, &QTableWidget::cellClicked, this, [this] { showCurrentRow(); });
  // The word processor's list goes to the field, as Enter does; the others
  // show the row's whole contents.
  if (scribeForm())
    connect(igFields, &QTableWidget::cellDoubleClicked, this, [this] { cmdGoto_Click(); });
  else if (!browserForm())
    connect(igFields, &QTableWidget::cellDoubleClicked, this, [this](int row) { igFields->resizeRowToContents(row); });

  fraEdit = objectNamed(new QFrame(this), "fraEdit");
  // The word processor's form edits in its own boxes above the list.
  if (!scribeForm()) {
    auto *edit = new QHBoxLayout(fraEdit);
    txtContents = objectNamed(new QLineEdit(fraEdit), "txtContents");
    cmdAccept = objectNamed(new QPushButton(QStringLiteral("Acce&pt"), fraEdit), "cmdAccept");
    cmdReject = objectNamed(new QPushButton(QStringLiteral("Re&ject"), fraEdit), "cmdReject");
    edit->addWidget(txtContents, 1);
    edit->addWidget(cmdAccept);
    edit->addWidget(cmdReject);
    fraEdit->hide();
    layout->addWidget(fraEdit);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdReject, &QPushButton::clicked, this, [this] { cmdReject_Click(); });
  } else {
    fraEdit->hide();
  }

  fraContents = objectNamed(new QFrame(this), "fraContents");
  auto *contents = new QVBoxLayout(fraContents);
  contents->addWidget(new QLabel(QStringLiteral("[  Contents of exported fields;  F4 = close window  ]"), fraContents));
  rtfAllFields = objectNamed(new TextControl(fraContents), "rtfAllFields");
  contents->addWidget(rtfAllFields, 1);
  fraContents->hide();
  if (browserForm()) {
    // The pane lies over the list rather than sharing its height.
    fraContents->setFrameShape(QFrame::StyledPanel);
    fraContents->setAutoFillBackground(true);
    markAsOverlay(fraContents);
  } else {
    layout->addWidget(fraContents, 1);
  }
  connect(rtfAllFields, &TextControl::KeyDown, this, [this](int &k, int &s) {
    if (k == 115 && s == 0) {  // F4
      fraContents->hide();
      igFields->setFocus();
      k = 0;
    } else if (k == 'A' && s == 2) {
      rtfAllFields->selectAll();
      k = 0;
    } else if (k == 'Y' && s == 2 && !browserForm()) {
      Host &h = Host::current();
      // Handed over as rich text: a plain deposit left before would
      // otherwise store the codes themselves.
      h.setValue(QStringLiteral("ClipDepositText"),
                 rtfAllFields->selLength() > 0 ? QString::fromUtf8(rtfAllFields->rtfSelText()) : QString());
      h.setValue(QStringLiteral("ClipDepositKind"), 2);
      h.showStorageArea();
      k = 0;
    }
  });

  setMinimumSize(twipsToPixels(scribeForm() ? kScribeMinWidthTwips : kListMinWidthTwips),
                 twipsToPixels(kListMinHeightTwips));
  const TwipsRect place = keptWindowPlacement(kListPlace);
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, host.mainWindow());
  else if (scribeForm())
    resize(twipsToPixels(kScribeMinWidthTwips), twipsToPixels(kListMinHeightTwips) * 3 / 2);
  else
    resize(twipsToPixels(kListMinWidthTwips) * 3 / 2, twipsToPixels(kListMinHeightTwips) * 3 / 2);
  if (QWidget *main = host.mainWindow()) mainHeightAtLoad_ = main->height();
  if (!fromNotePane())
    if (TextControl *t = target()) openingCaret_ = t->selStart();
  anchorBrowse_ = !browserForm() && host.value(QStringLiteral("FieldListMode"), 0).toInt() == 1;
  ApplyWindowStyle(this);
  ApplyMenuFont(menuBar);
}

void frmListFields::showModal(QWidget *parent, FieldListForm form) {
  frmListFields w(parent, form);
  runModal(w);
}

TextControl *frmListFields::target() const {
  return qobject_cast<TextControl *>(Host::current().value(QStringLiteral("FieldTextTarget")).value<QObject *>());
}

bool frmListFields::fromNotePane() const {
  return Host::current().value(QStringLiteral("FieldListFromNotePane"), 0).toInt() == 1;
}

void frmListFields::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  placeContentsPane();
  if (!firstActivation_) return;
  firstActivation_ = false;
  BuildFieldList();
  if (igFields->rowCount() > 0) {
    igFields->setCurrentCell(0, 0);
    if (scribeForm()) igFields->scrollToItem(igFields->item(0, 0), QAbstractItemView::PositionAtBottom);
  }
  Host::current().DialogResult = 0;
  if (scribeForm()) {
    int h = Host::current().keptValue(QStringLiteral("FieldList.RowHeight"), 0).toInt();
    // No height kept yet: the grid's own.
    if (h <= 0) h = igFields->verticalHeader()->defaultSectionSize();
    if (h > 0) {
      const QSignalBlocker quiet(sldRowHeight);
      sldRowHeight->setValue(h);
      txtRowHeight->setText(QString::number(h));
    }
    SizeFieldColumns();
    if (igFields->rowCount() > 0) showCurrentRow();
    igFields->setFocus();
    return;
  }
  // Browsing anchors starts with the first row's target.
  if (anchorBrowse_ && igFields->rowCount() > 0) showCurrentRow();
  igFields->setFocus();
}

void frmListFields::BuildFieldList() {
  if (scribeForm()) return listScribeFields();
  TextControl *text = target();
  igFields->setSortingEnabled(false);
  igFields->setRowCount(0);
  fields.clear();
  if (!text) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  igFields->hide();
  fraProgress->show();
  StopOnEscape escape(browserForm());
  const QEventLoop::ProcessEventsFlags looking =
      browserForm() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
  fields = listedFields(*text, [&](int read) {
    if (read == 0 || read % 16 != 0) return true;
    lblProgress->setText(QString::number(read) + QStringLiteral(" read"));
    QCoreApplication::processEvents(looking);
    return !escape.stopped;
  });
  // Stopped while reading: the fields read so far are listed.
  const bool stoppedReading = escape.stopped;
  // "FieldListMode" 1: only the anchors and their targets.
  if (Host::current().value(QStringLiteral("FieldListMode"), 0).toInt() == 1)
    fields.removeIf([](const ListedField &f) {
      return f.link || !(f.contents.startsWith(QLatin1String("AX-")) || f.contents.startsWith(QLatin1String("TX-")));
    });
  igFields->setRowCount(int(fields.size()));
  const bool autoHeight = Host::current().keptValue(QStringLiteral("FieldList.AutoRowHeight"), 0).toInt() == 1;
  for (int n = 0; n < fields.size(); ++n) {
    const ListedField &f = fields[n];
    lblProgress->setText(QString::number(n + 1) + QStringLiteral(" of ") + QString::number(fields.size()));
    QCoreApplication::processEvents(looking);
    if (!stoppedReading && escape.stopped) {
      igFields->setRowCount(n);
      break;
    }
    const QList<QVariant> cells =
        browserForm() ? browserCells(f)
                      : QList<QVariant>{QString::number(f.number), f.text, f.contents,
                                        f.link ? QStringLiteral("hyperlink") : QStringLiteral("text field"),
                                        QString::number(f.location)};
    for (int c = 0; c < cells.size(); ++c) {
      auto *item = new QTableWidgetItem;
      item->setData(Qt::DisplayRole, cells[c]);
      item->setData(Qt::UserRole, n);
      igFields->setItem(n, c, item);
    }
    if (autoHeight) igFields->resizeRowToContents(n);
  }
  fraProgress->hide();
  igFields->show();
  if (browserForm()) {
    igFields->setSortingEnabled(true);
    igFields->sortItems(0, Qt::AscendingOrder);
  }
  QApplication::restoreOverrideCursor();
  SizeFieldColumns();
  if (escape.stopped)
    msgBox(QStringLiteral("Listing stopped: the list shows the first ") + QString::number(igFields->rowCount()) +
               QStringLiteral(" field(s) of the text."),
           mb::OkOnly | mb::Information, QString(), this);
}

bool frmListFields::validRow(int row) const {
  if (row < 0 || row >= igFields->rowCount() || !igFields->item(row, 0)) return false;
  const int n = igFields->item(row, 0)->data(Qt::UserRole).toInt();
  return n >= 0 && n < fields.size();
}

const ListedField &frmListFields::fieldAt(int row) const {
  return fields[igFields->item(row, 0)->data(Qt::UserRole).toInt()];
}

QList<int> frmListFields::selectedRows() const {
  if (scribeForm()) return tickedRows();
  QList<int> rows;
  for (const QTableWidgetItem *i : igFields->selectedItems())
    if (!rows.contains(i->row())) rows << i->row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void frmListFields::moveCaretToCurrentRow() {
  if (fromNotePane()) return;
  TextControl *text = target();
  const int row = igFields->currentRow();
  if (!text || !validRow(row)) return;
  text->setSelStart(fieldAt(row).location - 1);
  ScrollTextToPosition(*text, fieldAt(row).location - 1);
}

void frmListFields::fillEditBoxes() {
  if (!scribeForm()) return;
  const int row = igFields->currentRow();
  const bool shown = validRow(row);
  txtText->setText(shown && igFields->item(row, 1) ? igFields->item(row, 1)->text() : QString());
  txtContents->setText(shown && igFields->item(row, 2) ? igFields->item(row, 2)->text() : QString());
  shownField_ = shown ? fieldAt(row).number : 0;
  cmdAccept->hide();
}

int frmListFields::rowOfShownField() const {
  if (shownField_ == 0) return -1;
  for (int r = 0; r < igFields->rowCount(); ++r)
    if (validRow(r) && fieldAt(r).number == shownField_) return r;
  return -1;
}

void frmListFields::showCurrentRow() {
  moveCaretToCurrentRow();
  if (validRow(igFields->currentRow())) fillEditBoxes();
  if (anchorBrowse_ && !fromNotePane()) browseAnchorOfRow(igFields->currentRow());
  igFields->setFocus();
}

void frmListFields::browseAnchorOfRow(int row) {
  TextControl *text = target();
  if (!text || !validRow(row)) return;
  const ListedField &f = fieldAt(row);
  if (!f.contents.startsWith(QLatin1String("AX-"))) {
    msgBox(QStringLiteral("Field not an anchor placeholder."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  text->setSelStart(f.location - 1);
  Host &host = Host::current();
  host.setValue(QStringLiteral("AnchorFieldNumber"), f.number);
  host.setValue(QStringLiteral("AnchorFieldText"), f.text);
  host.setValue(QStringLiteral("AnchorFieldContents"), f.contents);
  // The target window replaces the one of the previous row itself.
  if (!host.showSharedWindow(QStringLiteral("AnchorTargetWindow"))) host.showOptionUnavailable();
}

void frmListFields::mnuAnchorsTargets_Click() {
  if (refusedForPreview()) return;
  const QString crlf = QStringLiteral("\r\n");
  anchorBrowse_ = msgBox(QStringLiteral("Browse anchors/targets when moving in grid?") + crlf + crlf +
                             QStringLiteral("Current value = ") +
                             (anchorBrowse_ ? QStringLiteral("YES") : QStringLiteral("NO")) + crlf,
                         mb::YesNo | mb::Question, QString(), this) == mb::Yes;
  igFields->setFocus();
}

void frmListFields::mnuEditFieldFromText_Click() {
  if (refusedForPreview() || fromNotePane()) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldListEdited"), 0);
  host.DialogResult = 0;
  if (!host.showSharedWindow(QStringLiteral("FieldListEditField"))) {
    host.showOptionUnavailable();
  } else if (host.value(QStringLiteral("FieldListEdited"), 0).toInt() == 1) {
    if (TextControl *text = target()) text->setDataChanged(true);
    mnuRefresh_Click();
  }
  igFields->setFocus();
}

void frmListFields::cmdGoto_Click() {
  moveCaretToCurrentRow();
  accept();
}

void frmListFields::cmdCancel_Click() {
  if (!fromNotePane() && !browserForm())
    if (TextControl *text = target()) {
      text->setSelStart(openingCaret_);
      ScrollTextToPosition(*text, openingCaret_);
    }
  close();
}

void frmListFields::cmdDelete_Click() {
  if (refusedForPreview() || fromNotePane()) return;
  TextControl *text = target();
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) return corpusForm() ? ShowNoItemsSelected() : WarnNoItemsSelected();
  if (corpusForm()) {
    if (Host::current().keptValue(QStringLiteral("ConfirmDelete"), 1).toInt() == 1 &&
        msgBox(QStringLiteral("Delete [ ") + QString::number(rows.size()) +
                   QStringLiteral(" ] field(s) from text (labels remain) ?\t"),
               mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
      return;
  } else if (msgBox(QStringLiteral("Delete ") + QString::number(rows.size()) +
                        QStringLiteral(" field(s) from text (labels remain) ?\t"),
                    mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes) {
    return;
  }
  if (!text) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QColor ink = palette().color(QPalette::WindowText);
  const long windowTextColour = long(ink.red()) | long(ink.green()) << 8 | long(ink.blue()) << 16;
  int firstStart = -1;
  QTextCursor group(text->document());
  group.beginEditBlock();
  // From the last field to the first: a removal never moves a field still
  // to come.
  QList<int> lastFirst(rows.rbegin(), rows.rend());
  std::sort(lastFirst.begin(), lastFirst.end(),
            [this](int a, int b) { return fieldAt(a).location > fieldAt(b).location; });
  for (const int row : lastFirst) {
    text->setFieldCurrent(fieldAt(row).number);
    if (text->fieldCurrent() != fieldAt(row).number) continue;
    const int start = text->fieldStart() - 1;
    // In the text's positions: a character beyond the basic plane is two
    // units of the label but one position.
    const int length = controlLength(text->fieldText());
    if (firstStart < 0 || start < firstStart) firstStart = start;
    text->fieldDelete(true);
    text->setSelStart(start);
    text->setSelLength(length);
    if (browserForm()) {
      // The words keep the background they stand on.
      text->setForeColor(windowTextColour);
    } else {
      text->setTextBkColor(0xFFFFFF);
      text->setForeColor(0);
    }
    text->setFontUnderline(0);
  }
  group.endEditBlock();
  text->setDataChanged(true);
  if (firstStart >= 0) text->setSelStart(firstStart);
  QApplication::restoreOverrideCursor();
  Host::current().DialogResult = 0;
  mnuRefresh_Click();
}

void frmListFields::SelectAll() {
  if (scribeForm())
    for (int r = 0; r < igFields->rowCount(); ++r)
      if (QTableWidgetItem *i = igFields->item(r, 0)) i->setCheckState(Qt::Checked);
  igFields->selectAll();
  igFields->setFocus();
}

void frmListFields::cmdClip_Click() {
  const QList<int> rows = selectedRows();
  // Nothing chosen: the clipboard keeps what it holds.
  if (rows.isEmpty()) return WarnNoItemsSelected();
  QString text;
  for (const int row : rows) text += fieldClipBlock(fieldAt(row));
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmListFields::cmdClipToText_Click() {
  if (scribeForm()) return exportTickedRows();
  fraContents->show();
  resizeEvent(nullptr);
  for (const int row : selectedRows()) {
    rtfAllFields->setSelStart(rtfAllFields->textLength());
    rtfAllFields->setFontName(QStringLiteral("Calibri"));
    rtfAllFields->setFontSize(12);
    rtfAllFields->setFontBold(0);
    rtfAllFields->setFontItalic(0);
    rtfAllFields->setSelText(fieldClipBlock(fieldAt(row)));
  }
  rtfAllFields->setSelStart(0);
  rtfAllFields->editor()->setFocus();
}

void frmListFields::mnuRowHeight_Click() {
  Host &host = Host::current();
  host.DialogResult = 0;
  if (!host.showSharedWindow(QStringLiteral("RowHeight"))) return host.showOptionUnavailable();
  if (host.DialogResult == 1) {
    const int h = host.keptValue(QStringLiteral("FieldList.RowHeight"), 0).toInt();
    if (h > 0) igFields->verticalHeader()->setDefaultSectionSize(h);
    if (scribeForm() && h > 0) {
      const QSignalBlocker quiet(sldRowHeight);
      sldRowHeight->setValue(h);
      txtRowHeight->setText(QString::number(h));
    }
    BuildFieldList();
  }
}

void frmListFields::mnuFont_Click() {
  const std::optional<QFont> f = ChooseFont(this, igFields->font());
  if (!f || f->family().isEmpty()) return;
  Host &host = Host::current();
  host.keepValue(QStringLiteral("FieldList.FontName"), f->family());
  host.keepValue(QStringLiteral("FieldList.FontSize"), int(std::lround(f->pointSizeF())));
  igFields->setFont(*f);
}

void frmListFields::mnuRefresh_Click() {
  const int row = igFields->currentRow();
  BuildFieldList();
  if (row >= 0 && row < igFields->rowCount()) {
    igFields->setCurrentCell(row, 0);
    igFields->selectRow(row);
  }
  // The row may now be another field's (one above it deleted), or gone.
  fillEditBoxes();
}

void frmListFields::mnuEditContents_Click() {
  const int row = igFields->currentRow();
  if (!validRow(row)) return;
  txtContents->setText(fieldAt(row).contents);
  fraEdit->show();
  txtContents->setFocus();
}

void frmListFields::cmdAccept_Click() {
  if (fromNotePane()) return;
  fraEdit->hide();
  TextControl *text = target();
  const int row = igFields->currentRow();
  if (!text || !validRow(row)) return;
  text->setFieldCurrent(fieldAt(row).number);
  if (text->fieldCurrent() != fieldAt(row).number) return;
  const QString edited = txtContents->text();
  if (fieldAt(row).link)
    text->setFieldTypeData(edited);
  else
    text->setFieldData(edited);
  text->setDataChanged(true);
  fields[igFields->item(row, 0)->data(Qt::UserRole).toInt()].contents = edited;
  igFields->item(row, 2)->setText(edited);
}

void frmListFields::cmdReject_Click() { fraEdit->hide(); }

void frmListFields::cmdLoad_Click() {
  const int row = igFields->currentRow();
  if (!validRow(row)) return;
  if (!fieldAt(row).link) {
    msgBox(corpusForm() ? QStringLiteral("Only available with hyperlink fields.")
                        : QStringLiteral("Only available with hyperlink fields!"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  Host &host = Host::current();
  const QString address = trimmedLink(fieldAt(row).contents);
  if (corpusForm()) {
    // Only the user's own browser, and only while it is chosen.
    if (host.keptValue(QStringLiteral("UseBrowserProgram"), 0).toInt() != 1 || address.isEmpty()) return;
    const QString browser = host.keptValue(QStringLiteral("BrowserProgram")).toString();
    if (browser.isEmpty() || !QFileInfo(browser).isFile()) return ShowCannotLocate(browser);
    startProgramOrTell(ProgramStart{browser, {linkAsArgument(address)}, QString()});
    return;
  }
  if (host.keptValue(QStringLiteral("UseBrowserProgram"), 0).toInt() == 1 && !linkLoadsAsFile(address)) {
    // The browser with the address as its one argument.
    startProgramOrTell(ProgramStart{host.keptValue(QStringLiteral("BrowserProgram")).toString(), {linkAsArgument(address)}, QString()});
    return;
  }
  if (address.isEmpty()) return;
  if (isWebLink(address) || (scribeForm() && looksLikeWebAddress(address))) {
    openWithDesktop(QUrl::fromUserInput(address));
    return;
  }
  if (linkNamesProgram(address)) return TellLinkProgramNotStarted(address);
  OpenLinkedFile(linkLocalPath(address), scribeForm());
}

void frmListFields::ToggleContentsFrame() {
  if (fraContents->isHidden()) {
    fraContents->show();
    rtfAllFields->editor()->setFocus();
  } else {
    fraContents->hide();
  }
  resizeEvent(nullptr);
}

void frmListFields::SizeFieldColumns() {
  if (browserForm()) {
    const double shares[] = {32, 3, 3, 6};
    const int pixels = igFields->width();
    // A narrow list still shows each column's heading whole.
    for (int c = 0; c < 4; ++c)
      igFields->setColumnWidth(c, std::max(igFields->horizontalHeader()->sectionSizeHint(c), int(pixels / shares[c])));
    return;
  }
  const double w = pixelsToTwips(igFields->width());
  const double shares[] = {scribeForm() ? 240.0 : 350.0, 72, 27, 150, 200};
  for (int c = 0; c < 5; ++c) {
    // A narrow list still shows each heading whole.
    const int least = igFields->horizontalHeader()->sectionSizeHint(c);
    igFields->setColumnWidth(c, std::max(least, int(w / shares[c])));
  }
}

// Each chosen row's field, in list order, under a heading naming it: a
// link's address as plain text, any other field's data as rich text.  The
// pane keeps what earlier exports put there.
void frmListFields::ExportFields() {
  fraContents->show();
  resizeEvent(nullptr);
  TextControl *text = target();
  for (const int row : selectedRows()) {
    if (!text || !validRow(row)) continue;
    const ListedField &f = fieldAt(row);
    // A field deleted since the list was filled is passed over.
    int id = text->fieldNext(0);
    while (id != 0 && id != f.number) id = text->fieldNext(id);
    if (id == 0) continue;
    text->setFieldCurrent(id);
    rtfAllFields->setSelStart(rtfAllFields->textLength());
    rtfAllFields->setFontName(QStringLiteral("Calibri"));
    rtfAllFields->setFontSize(12);
    rtfAllFields->setFontBold(0);
    rtfAllFields->setFontItalic(0);
    rtfAllFields->setSelText(QStringLiteral("\r\n- - - [ Field: ") + QString::number(f.number) + QStringLiteral(":  \"") +
                             igFields->item(row, 1)->text() + QStringLiteral("\"  ] - - - - - - -\r\n\r\n"));
    rtfAllFields->setSelStart(rtfAllFields->textLength());
    if (text->fieldType() == 1) {
      rtfAllFields->setSelText(text->fieldTypeData());
    } else {
      rtfAllFields->setNoteSelText(text->fieldData());
    }
  }
  rtfAllFields->setSelStart(0);
  rtfAllFields->editor()->setFocus();
}

void frmListFields::resizeEvent(QResizeEvent *event) {
  if (event) QDialog::resizeEvent(event);
  SizeFieldColumns();
  placeContentsPane();
}

void frmListFields::placeContentsPane() {
  if (!browserForm() || !fraContents->isVisible()) return;
  // The list's left, top and width, down to the window's bottom margin.
  const QRect list = igFields->geometry();
  const int bottom = height() - twipsToPixels(60);
  fraContents->setGeometry(list.left(), list.top(), list.width(), std::max(list.height(), bottom - list.top()));
  fraContents->raise();
}

bool frmListFields::eventFilter(QObject *watched, QEvent *event) {
  if (scribeForm() && watched != igFields && watched != igFields->viewport() &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (watched == txtRowHeight) {
      if (enter && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (event->type() == QEvent::KeyRelease) TakeTypedRowHeight();
        return true;
      }
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    if (watched == cmdEscape) {
      if (k->key() == Qt::Key_Escape) cmdEscape_Click();
      return k->key() == Qt::Key_Escape;
    }
    if (k->key() == Qt::Key_X && mods == Qt::AltModifier) {
      focusNext(watched);
      return true;
    }
    if (enter && mods == 0) {
      if (watched == txtText || watched == txtContents) cmdSave_Click();
      else if (watched == chkUseTemplate || watched == cmdReload) mnuRefresh_Click();
      else if (watched == txtFindBookmark || watched == cmdFindBookmark) cmdFindBookmark_Click();
      else return false;
      return true;
    }
    return false;
  }
  // The browser's form has its menu bar only.
  if (!browserForm() && watched == igFields->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    mnuGridPopup->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return true;
  }
  if (watched == igFields && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget *main = Host::current().mainWindow();
    if (browserForm()) {
      if (event->type() != QEvent::KeyPress) return false;
      if (k->key() == Qt::Key_Escape) cmdCancel_Click();
      else if (k->key() == Qt::Key_Delete) cmdDelete_Click();
      else if (k->key() == Qt::Key_A && mods == Qt::ControlModifier) SelectAll();
      else if (k->key() == Qt::Key_F4 && mods == 0) ToggleContentsFrame();
      else return QDialog::eventFilter(watched, event);
      return true;
    }
    if (event->type() == QEvent::KeyRelease) {
      static const int moves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
      if (std::find(std::begin(moves), std::end(moves), k->key()) != std::end(moves)) showCurrentRow();
      return false;
    }
    switch (k->key()) {
      case Qt::Key_X:
        if (scribeForm() && mods == Qt::AltModifier) {
          focusNext(igFields);
          return true;
        }
        break;
      case Qt::Key_Escape: cmdCancel_Click(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (mods == 0) {
          cmdGoto_Click();
          return true;
        }
        break;
      case Qt::Key_Delete: cmdDelete_Click(); return true;
      case Qt::Key_A:
        if (mods == Qt::ControlModifier) {
          SelectAll();
          return true;
        }
        break;
      case Qt::Key_F4:
        if (mods == 0) {
          ToggleContentsFrame();
          return true;
        }
        break;
      case Qt::Key_L:
      case Qt::Key_R:
        if (main && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::AltModifier) ||
                     mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
          const int mode = mods == (Qt::ControlModifier | Qt::ShiftModifier) ? 0 : 1;
          if (k->key() == Qt::Key_L)
            DockFormLeftOfMain(main, this, mode);
          else
            DockFormRightOfMain(main, this, mode);
          return true;
        }
        break;
      case Qt::Key_F2:
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
          CentreFormOnMain(this, 0);
          return true;
        }
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmListFields::closeEvent(QCloseEvent *event) {
  // A listing in progress ends with the window.
  stopListing_ = true;
  anchorBrowse_ = false;
  keepWindowPlacement(this, kListPlace);
  QDialog::closeEvent(event);
}

// --- The word processor's form ---

void frmListFields::buildScribeMenus() {
  auto menuCommand = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                            std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  menuCommand(file, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { cmdCancel_Click(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  menuCommand(edit, "mnuEditFieldFromText", QStringLiteral("Edit &field from text"), QKeySequence(Qt::Key_F5),
              [this] { mnuEditFieldFromText_Click(); });
  menuCommand(edit, "mnuSelectAll", QStringLiteral("Select &all"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { SelectAll(); });
  menuCommand(edit, "mnuClipSelection", QStringLiteral("&Clip selection"), QKeySequence(Qt::CTRL | Qt::Key_C),
              [this] { cmdClip_Click(); });
  menuCommand(edit, "mnuDelete", QStringLiteral("&Delete"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
              [this] { cmdDelete_Click(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  menuCommand(view, "mnuGotoField", QStringLiteral("&Goto field"), QKeySequence(Qt::Key_F12), [this] { cmdGoto_Click(); });
  menuCommand(view, "mnuURLFile", QStringLiteral("&URL/ File"), QKeySequence(Qt::Key_F8), [this] { cmdLoad_Click(); });
  menuCommand(view, "mnuExportToText", QStringLiteral("&Export to text window"), QKeySequence(Qt::CTRL | Qt::Key_E),
              [this] { cmdClipToText_Click(); });
  menuCommand(view, "mnuToggleView", QStringLiteral("To&ggle window view"), QKeySequence(Qt::CTRL | Qt::Key_G),
              [this] { mnuToggleView_Click(); });
  menuCommand(view, "mnuCentreWindow", QStringLiteral("Centre &window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
              [this] { mnuCentreWindow_Click(); });
  menuCommand(view, "mnuFont", QStringLiteral("&Font"), {}, [this] { mnuFont_Click(); });
  menuCommand(view, "mnuRowHeight", QStringLiteral("Row &height"), QKeySequence(Qt::CTRL | Qt::Key_H),
              [this] { mnuRowHeight_Click(); });
  menuCommand(view, "mnuRefresh", QStringLiteral("&Refresh"), {}, [this] { mnuRefresh_Click(); });
  QMenu *position = menuBar->addMenu(QStringLiteral("&Position"));
  menuCommand(position, "mnuResizeRight", QStringLiteral("Resize to &right"), QKeySequence(Qt::CTRL | Qt::Key_R),
              [this] { mnuResizeRight_Click(); });
  menuCommand(position, "mnuResizeLeft", QStringLiteral("Resize to &left"), QKeySequence(Qt::CTRL | Qt::Key_L),
              [this] { mnuResizeLeft_Click(); });
  menuCommand(position, "mnuResizeBottom", QStringLiteral("Resize to &bottom"), QKeySequence(Qt::CTRL | Qt::Key_B),
              [this] { mnuResizeBottom_Click(); });
  QAction *anchors = menuBar->addAction(QStringLiteral("&Anchors-Targets"));
  anchors->setObjectName(QStringLiteral("mnuAnchorsTargets"));
  connect(anchors, &QAction::triggered, this, [this] { mnuAnchorsTargets_Click(); });
}

void frmListFields::buildScribeControls(QVBoxLayout *layout) {
  Host &host = Host::current();
  tbButtons = objectNamed(new QToolBar(this), "tbButtons");
  auto button = [this](const char *name, const QString &caption, std::function<void()> run) {
    QAction *a = tbButtons->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(run));
  };
  button("btnEditFieldFromText", QStringLiteral("Edit"), [this] { mnuEditFieldFromText_Click(); });
  button("cmdGotoField", QStringLiteral("Goto"), [this] { cmdGoto_Click(); });
  button("btnURLFile", QStringLiteral("URL"), [this] { cmdLoad_Click(); });
  button("btnSelectAll", QStringLiteral("All"), [this] { SelectAll(); });
  button("btnSelection", QStringLiteral("Clip"), [this] { cmdClip_Click(); });
  button("btnViewText", QStringLiteral("Export"), [this] { cmdClipToText_Click(); });
  button("cmdHide", QStringLiteral("Hide"), [this] { mnuToggleView_Click(); });
  button("btnDelete", QStringLiteral("Delete"), [this] { cmdDelete_Click(); });
  button("btnFont", QStringLiteral("Font"), [this] { mnuFont_Click(); });
  button("cmdRowHeight", QStringLiteral("Rows"), [this] { mnuRowHeight_Click(); });
  button("cmdCentreWindow", QStringLiteral("Centre"), [this] { mnuCentreWindow_Click(); });
  button("cmdExitProg", QStringLiteral("Exit"), [this] { cmdCancel_Click(); });
  layout->addWidget(tbButtons);

  Frame3 = objectNamed(new QFrame(this), "Frame3");
  auto *boxes = new QGridLayout(Frame3);
  boxes->setContentsMargins(0, 0, 0, 0);
  boxes->addWidget(new QLabel(QStringLiteral("Name"), Frame3), 0, 0);
  txtText = objectNamed(new QLineEdit(Frame3), "txtText");
  boxes->addWidget(txtText, 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral("Contents"), Frame3), 1, 0);
  txtContents = objectNamed(new QLineEdit(Frame3), "txtContents");
  boxes->addWidget(txtContents, 1, 1);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Save"), Frame3), "cmdAccept");
  cmdWebsite = objectNamed(new QPushButton(QStringLiteral("&Load"), Frame3), "cmdWebsite");
  boxes->addWidget(cmdAccept, 0, 2);
  boxes->addWidget(cmdWebsite, 1, 2);
  cmdAccept->hide();
  layout->addWidget(Frame3);
  connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdWebsite, &QPushButton::clicked, this, [this] { cmdWebsite_Click(); });
  // The user's typing offers "&Save"; a row shown fills the boxes quietly.
  connect(txtText, &QLineEdit::textEdited, cmdAccept, &QWidget::show);
  connect(txtContents, &QLineEdit::textEdited, cmdAccept, &QWidget::show);

  auto *tools = new QHBoxLayout;
  tools->addWidget(new QLabel(QStringLiteral("Filter"), this));
  txtTemplate = objectNamed(new QLineEdit(this), "txtTemplate");
  txtTemplate->setText(host.keptValue(QStringLiteral("FieldList.FilterText")).toString());
  tools->addWidget(txtTemplate, 1);
  cmdReload = objectNamed(new QPushButton(QStringLiteral("Refresh"), this), "cmdReload");
  tools->addWidget(cmdReload);
  chkUseTemplate = objectNamed(new QCheckBox(QStringLiteral("&Use filter for list"), this), "chkUseTemplate");
  chkUseTemplate->setChecked(host.keptValue(QStringLiteral("FieldList.UseFilter"), 0).toInt() == 1);
  tools->addWidget(chkUseTemplate);
  tools->addSpacing(12);
  tools->addWidget(new QLabel(QStringLiteral("Fields listed:"), this));
  lblCount = objectNamed(new QLabel(QStringLiteral("0"), this), "lblCount");
  tools->addWidget(lblCount);
  layout->addLayout(tools);
  tools = new QHBoxLayout;
  tools->addWidget(new QLabel(QStringLiteral("Row height"), this));
  txtRowHeight = objectNamed(new QLineEdit(this), "txtRowHeight");
  txtRowHeight->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  tools->addWidget(txtRowHeight);
  sldRowHeight = objectNamed(new QSlider(Qt::Horizontal, this), "sldRowHeight");
  sldRowHeight->setRange(1, 400);
  sldRowHeight->setMaximumWidth(160);
  tools->addWidget(sldRowHeight);
  tools->addSpacing(12);
  tools->addWidget(new QLabel(QStringLiteral("Find"), this));
  txtFindBookmark = objectNamed(new QLineEdit(this), "txtFindBookmark");
  txtFindBookmark->setText(host.keptValue(QStringLiteral("FieldList.FindText")).toString());
  tools->addWidget(txtFindBookmark, 1);
  cmdFindBookmark = objectNamed(new QPushButton(QStringLiteral("Find"), this), "cmdFindBookmark");
  tools->addWidget(cmdFindBookmark);
  layout->addLayout(tools);
  connect(cmdReload, &QPushButton::clicked, this, [this] { mnuRefresh_Click(); });
  connect(cmdFindBookmark, &QPushButton::clicked, this, [this] { cmdFindBookmark_Click(); });
  connect(sldRowHeight, &QSlider::valueChanged, this, [this](int value) {
    if (value >= 13 && value <= 360) {
      Host::current().keepValue(QStringLiteral("FieldList.RowHeight"), value);
      txtRowHeight->setText(QString::number(value));
    }
    SetEveryRowHeight();
  });
  for (QPushButton *b : {cmdAccept, cmdWebsite, cmdReload, cmdFindBookmark}) b->setAutoDefault(false);
  focusCycle_ = {txtText, txtContents, txtTemplate, cmdReload, chkUseTemplate, txtFindBookmark, cmdFindBookmark};
  for (QWidget *w : focusCycle_) w->installEventFilter(this);
  txtRowHeight->installEventFilter(this);
}

bool frmListFields::refusedForPreview() {
  if (!scribeForm() || !fromNotePane()) return false;
  msgBox(QStringLiteral("Option not available from \"Recent Files\""), mb::OkOnly | mb::Information, QString(), this);
  return true;
}

QList<int> frmListFields::tickedRows() const {
  QList<int> rows;
  for (int r = 0; r < igFields->rowCount(); ++r)
    if (const QTableWidgetItem *i = igFields->item(r, 0); i && i->checkState() == Qt::Checked) rows << r;
  return rows;
}

void frmListFields::listScribeFields() {
  if (listing_) return;
  TextControl *text = target();
  Host &host = Host::current();
  igFields->setRowCount(0);
  fields.clear();
  lblCount->setText(QStringLiteral("0"));
  if (!text) return;
  host.keepValue(QStringLiteral("FieldList.FilterText"), txtTemplate->text());
  host.keepValue(QStringLiteral("FieldList.UseFilter"), chkUseTemplate->isChecked() ? 1 : 0);
  const bool filtered = chkUseTemplate->isChecked();
  const QString filter = txtTemplate->text();
  const bool autoHeight = host.keptValue(QStringLiteral("FieldList.AutoRowHeight"), 0).toInt() == 1;
  const bool anchorsOnly = host.value(QStringLiteral("FieldListMode"), 0).toInt() == 1;
  int total = 0;
  for (int id = text->fieldNext(0); id != 0; id = text->fieldNext(id)) ++total;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  listing_ = true;
  stopListing_ = false;
  // Only "Stop" answers while the list fills.
  for (QWidget *w : std::initializer_list<QWidget *>{menuBar, tbButtons, Frame3, txtTemplate, cmdReload, chkUseTemplate,
                                                      txtRowHeight, sldRowHeight, txtFindBookmark, cmdFindBookmark})
    w->setEnabled(false);
  igFields->hide();
  fraProgress->show();
  cmdEscape->show();
  cmdEscape->setFocus();
  lblProgress->setText(QStringLiteral("0 of ") + QString::number(total));
  QCoreApplication::processEvents();
  bool interrupted = false;
  QList<ListedField> read = listedFields(*text, [&](int) {
    QCoreApplication::processEvents();
    if (stopListing_) interrupted = true;
    return !interrupted;
  });
  for (const ListedField &f : read) {
    if (anchorsOnly &&
        (f.link || !(f.contents.startsWith(QLatin1String("AX-")) || f.contents.startsWith(QLatin1String("TX-")))))
      continue;
    if (filtered && (filter.isEmpty() || !f.text.contains(filter, Qt::CaseInsensitive))) continue;
    const int n = int(fields.size());
    fields << f;
    igFields->insertRow(n);
    const QStringList cells{QString::number(f.number), f.text, f.contents,
                            f.link ? QStringLiteral("hyperlink") : QStringLiteral("text field"),
                            QString::number(f.location)};
    for (int c = 0; c < cells.size(); ++c) {
      auto *item = new QTableWidgetItem(cells[c]);
      item->setData(Qt::UserRole, n);
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      if (c == 0) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
      }
      igFields->setItem(n, c, item);
    }
    if (autoHeight) igFields->resizeRowToContents(n);
    lblProgress->setText(QString::number(n + 1) + QStringLiteral(" of ") + QString::number(total));
  }
  fraProgress->hide();
  igFields->show();
  for (QWidget *w : std::initializer_list<QWidget *>{menuBar, tbButtons, Frame3, txtTemplate, cmdReload, chkUseTemplate,
                                                      txtRowHeight, sldRowHeight, txtFindBookmark, cmdFindBookmark})
    w->setEnabled(true);
  listing_ = false;
  lblCount->setText(QString::number(igFields->rowCount()));
  QApplication::restoreOverrideCursor();
  SizeFieldColumns();
  if (interrupted && isVisible())
    msgBox(QStringLiteral("Operation interrupted."), mb::OkOnly | mb::Information, QString(), this);
  // "Stop" had the focus while the list filled: the grid's keys (Escape,
  // Enter, Delete) are the ones that answer again.
  if (isVisible()) igFields->setFocus();
}

void frmListFields::cmdEscape_Click() {
  if (listing_) stopListing_ = true;
}

void frmListFields::cmdSave_Click() {
  if (refusedForPreview()) return;
  TextControl *text = target();
  const int row = rowOfShownField();
  if (!text || !validRow(row)) return;
  // The shown row's own field, wherever the caret has gone since.
  const int id = fieldAt(row).number;
  text->setFieldCurrent(id);
  if (text->fieldCurrent() != id) return;
  // The name and the contents go back with one undo.
  QTextCursor step(text->document());
  step.beginEditBlock();
  text->setFieldText(txtText->text());
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  text->setFieldCurrent(id);
  ListedField &f = fields[igFields->item(row, 0)->data(Qt::UserRole).toInt()];
  // A link stays a link: its address takes the box.  A note kept as rich
  // text is listed by its words only, so it is rewritten only when those
  // words were changed: a new name alone keeps the note's formatting.
  if (text->fieldType() != 0)
    text->setFieldTypeData(txtContents->text());
  else if (txtContents->text() != f.contents)
    text->setFieldData(txtContents->text());
  step.endEditBlock();
  text->setDataChanged(true);
  f.text = txtText->text();
  f.contents = txtContents->text();
  igFields->item(row, 1)->setText(f.text);
  igFields->item(row, 2)->setText(f.contents);
  cmdAccept->hide();
  igFields->setFocus();
}

void frmListFields::cmdWebsite_Click() {
  if (refusedForPreview()) return;
  TextControl *text = target();
  const int row = rowOfShownField();
  if (!text || !validRow(row)) return;
  const int id = fieldAt(row).number;
  text->setFieldCurrent(id);
  if (text->fieldCurrent() != id || text->fieldType() != 1) return;
  Host &host = Host::current();
  // The link window only shows what it is handed: nothing is written back.
  host.setValue(QStringLiteral("FieldEditText"), txtText->text());
  host.setValue(QStringLiteral("FieldEditData"), txtContents->text());
  host.setValue(QStringLiteral("FieldCurrentId"), id);
  host.setValue(QStringLiteral("LinkHandedIn"), 1);
  host.setValue(QStringLiteral("FieldContentsToggle"), 1);
  // By name: a host's own showFieldContents follows the link first.
  if (!host.showSharedWindow(QStringLiteral("FieldContents"))) host.showOptionUnavailable();
  host.setValue(QStringLiteral("LinkHandedIn"), 0);
  host.setValue(QStringLiteral("FieldContentsToggle"), 0);
  host.setValue(QStringLiteral("FieldCurrentId"), 0);
  igFields->setFocus();
}

void frmListFields::cmdFindBookmark_Click() {
  const QString find = txtFindBookmark->text();
  Host::current().keepValue(QStringLiteral("FieldList.FindText"), find);
  for (int r = igFields->currentRow() + 1; r < igFields->rowCount(); ++r) {
    const QTableWidgetItem *i = igFields->item(r, 1);
    if (i && !find.isEmpty() && i->text().contains(find, Qt::CaseInsensitive)) {
      igFields->setCurrentCell(r, 0);
      igFields->scrollToItem(igFields->item(r, 0), QAbstractItemView::PositionAtBottom);
      igFields->setFocus();
      return;
    }
  }
  msgBox(QStringLiteral("No (further) find for: \r\n\r\n\"") + find + QLatin1Char('"'), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmListFields::TakeTypedRowHeight() {
  bool ok = false;
  const double typed = txtRowHeight->text().trimmed().toDouble(&ok);
  if (!ok || typed < 1 || typed > 2000) {
    msgBox(QStringLiteral("Row height: a number of pixels, 1 to 2,000."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const int h = int(std::lround(typed));
  Host::current().keepValue(QStringLiteral("FieldList.RowHeight"), h);
  txtRowHeight->setText(QString::number(h));
  {
    const QSignalBlocker quiet(sldRowHeight);
    sldRowHeight->setValue(h);
  }
  SetEveryRowHeight();
}

void frmListFields::SetEveryRowHeight() {
  const int h = Host::current().keptValue(QStringLiteral("FieldList.RowHeight"), 0).toInt();
  if (h <= 0) return;
  const int current = igFields->currentRow();
  igFields->setUpdatesEnabled(false);
  igFields->verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < igFields->rowCount(); ++r) igFields->setRowHeight(r, h);
  igFields->setUpdatesEnabled(true);
  if (current >= 0) igFields->setCurrentCell(current, 0);
  igFields->setFocus();
}

void frmListFields::mnuToggleView_Click() {
  fraContents->hide();
  resizeEvent(nullptr);
  igFields->setFocus();
}

void frmListFields::mnuCentreWindow_Click() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized()) setWindowState(windowState() & ~Qt::WindowMaximized);
  resize(main->width() * 95 / 100, main->height() * 95 / 100);
  CentreFormOnMain(this, 0);
}

void frmListFields::mnuResizeRight_Click() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (mainHeightAtLoad_ > 0) main->resize(main->width(), mainHeightAtLoad_);
  DockFormRightOfMain(main, this, 1);
}

void frmListFields::mnuResizeLeft_Click() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (mainHeightAtLoad_ > 0) main->resize(main->width(), mainHeightAtLoad_);
  DockFormLeftOfMain(main, this, 1);
}

void frmListFields::mnuResizeBottom_Click() { DockFormBelowMain(Host::current().mainWindow(), this); }

// Each ticked row under a line naming it, its contents as rich text where
// the field keeps them so.
void frmListFields::exportTickedRows() {
  fraContents->show();
  resizeEvent(nullptr);
  TextControl *text = target();
  for (const int row : tickedRows()) {
    if (!validRow(row)) continue;
    const ListedField &f = fieldAt(row);
    rtfAllFields->setSelStart(rtfAllFields->textLength());
    rtfAllFields->setSelText(QStringLiteral("\r\nField No. ") + igFields->item(row, 1)->text() + QStringLiteral(":\r\n"));
    rtfAllFields->setSelStart(rtfAllFields->textLength());
    QString data = f.contents;
    if (text && !f.link) {
      text->setFieldCurrent(f.number);
      if (text->fieldCurrent() == f.number) data = text->fieldData();
    }
    rtfAllFields->setNoteSelText(data);
  }
  rtfAllFields->setSelStart(0);
  rtfAllFields->editor()->setFocus();
}

void frmListFields::focusNext(QObject *from) {
  const int at = int(focusCycle_.indexOf(static_cast<QWidget *>(from)));
  if (at < 0) return;
  focusCycle_[(at + 1) % focusCycle_.size()]->setFocus();
}

void frmListFields::keyPressEvent(QKeyEvent *event) {
  if (scribeForm() && event->key() == Qt::Key_Escape) {
    if (listing_)
      stopListing_ = true;
    else
      cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void installFieldListWindow(Host &host, FieldListForm form) {
  host.setSharedWindow(QStringLiteral("FieldList"),
                       [form] { frmListFields::showModal(ActiveModalOr(Host::current().mainWindow()), form); });
  host.setSharedWindow(QStringLiteral("RowHeight"),
                       [] { frmRowHeight::showModal(ActiveModalOr(Host::current().mainWindow())); });
}

}  // namespace vh
