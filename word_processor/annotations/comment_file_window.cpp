#include "word_processor/annotations/comment_file_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/annotations/comment_box_tools.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

inline constexpr int kTopLine = 963, kLeftLine = 964, kWidthLine = 965, kHeightLine = 966;
inline constexpr int kBeginLine = 967, kEndLine = 968, kBackLine = 969, kForeLine = 970;
inline constexpr int kAutosaveLine = 971, kPathLine = 972;

QPointer<frmCommentFile> &openCommentFileWindow() {
  static QPointer<frmCommentFile> w;
  return w;
}

// No entry can be found or entered without two different characters.
void refuseMarkerChars(const CommentMarkerChars &chars, QWidget *owner) {
  msgBox(chars.begin.isEmpty() || chars.end.isEmpty()
             ? QStringLiteral("No begin and end characters are set for comment markers.")
             : QStringLiteral("Comment begin and end characters must be different!"),
         mb::OkOnly | mb::Exclamation, QString(), owner);
}

QString noFindText(const QString &marker) { return QStringLiteral("No find in text for comment marker: ") + marker; }

// The document's text control as comment text: its markers are those in
// the marker colours too.
ControlCommentText documentText(TextControl &doc) {
  return ControlCommentText(doc, commentMarkerBackColour(), commentMarkerTextColour(), doc.textBkColor(),
                            doc.foreColor());
}

}  // namespace

CommentFileRequest &commentFileRequest() {
  static CommentFileRequest r;
  return r;
}

CommentMarkerChars commentMarkerChars() {
  return {G().settings.text(kBeginLine).left(1), G().settings.text(kEndLine).left(1)};
}
long commentMarkerBackColour() { return long(G().settings.number(kBackLine)); }
long commentMarkerTextColour() { return long(G().settings.number(kForeLine)); }

QString commentFilePathFor(const QString &documentPath) {
  const QString set = G().settings.text(kPathLine).trimmed();
  if (!set.isEmpty()) return set;
  const QFileInfo fi(documentPath);
  if (documentPath.isEmpty()) return {};
  const QString suffix = fi.suffix();
  const QString base = suffix.isEmpty() ? documentPath : documentPath.chopped(suffix.size() + 1);
  return base + QStringLiteral("_(comments)") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// Loads the comment file into the box; whole comes back false when the
// control could read it only in part (what it read is shown, and said).
bool loadCommentText(TextControl &box, const QString &path, bool *whole) {
  QString problem;
  const QMetaObject::Connection hearing =
      QObject::connect(&box, &TextControl::Error, &box, [&problem](int, const QString &d) { problem = d; });
  const int format = TextFormatFromExtension(path, 0);
  const bool loaded = loadTextWithPage(box, path, format);
  QObject::disconnect(hearing);
  if (loaded && problem.isEmpty() && (format == textformat::Plain || format == textformat::Rtf)) {
    // What the box does not keep of the file (binary data, pictures, the
    // bytes of a plain text that a decode and encode would change) would be
    // gone once the comments are written back over it.
    QString loss = WriteBackLoss(box, path, format);
    if (loss.isEmpty()) {
      QFile file(path);
      const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
      if (!rtf::looksLikeRtf(bytes) && !plainTextReadsBackExactly(bytes, decodePlainText(bytes)))
        loss = QStringLiteral("Some bytes of this file fit no character of its encoding and were read as other characters.");
    }
    if (!loss.isEmpty()) problem = NotReadWholeText(path, loss);
  }
  if (!problem.isEmpty()) msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), box.window());
  *whole = loaded && problem.isEmpty();
  return loaded;
}

frmCommentFile::frmCommentFile(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCommentFile"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto add = [this](QMenu *menu, const char *name, const QString &caption, const char *key, std::function<void()> f) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (*key) a->setShortcut(QKeySequence(QLatin1String(key)));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, f] {
      f();
      if (isVisible()) TXTextControl1->setFocus();
    });
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  add(file, "mnuSaveText", QStringLiteral("&Save text"), "Ctrl+S", [this] { SaveText(); });
  add(file, "mnuDirectSave", QStringLiteral("&Direct save "), "F8", [this] { SaveCommentFileDirect(); });
  add(file, "mnuAutosave", QStringLiteral("&Autosave text"), "", [this] {
    ScribeSettings &s = G().settings;
    const int answer =
        msgBox(QStringLiteral("Autosave comments file on closing window?\r\n\r\nCurrent value = ") +
                   (s.number(kAutosaveLine) == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
               mb::YesNo | mb::Question, QString(), this);
    s.set(kAutosaveLine, answer == mb::Yes ? 1 : 0);
  });
  add(file, "mnuExit", QStringLiteral("E&xit"), "", [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  add(edit, "mnuGoto", QStringLiteral("&Goto comment in text"), "F12", [this] { GotoCommentInText(); });
  add(edit, "mnuGotoDelete", QStringLiteral("Goto and &delete"), "Ctrl+F12", [this] { GotoAndDeleteComment(); });
  // Renumbering happens as entries are entered and deleted.
  add(edit, "mnuRenumber", QStringLiteral("Renumber comments in &section"), "F9", [] { ShowOptionUnavailable(); });

  auto *strip = new QHBoxLayout;
  auto button = [this, strip](const char *name, const QString &caption, std::function<void()> f) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, f);
    strip->addWidget(b);
    return b;
  };
  lblBeginChar = new QLabel(this);
  lblBeginChar->setObjectName(QStringLiteral("lblBeginChar"));
  lblEndChar = new QLabel(this);
  lblEndChar->setObjectName(QStringLiteral("lblEndChar"));
  lblColour = new QLabel(QStringLiteral("Colour"), this);
  lblColour->setObjectName(QStringLiteral("lblColour"));
  lblColour->setAutoFillBackground(true);
  const auto showMarkerSettings = [this] {
    const CommentMarkerChars c = commentMarkerChars();
    lblBeginChar->setText(QStringLiteral("Comment begin  ") + c.begin);
    lblEndChar->setText(QStringLiteral("Comment end  ") + c.end);
    QPalette p = lblColour->palette();
    // Colours never chosen show as the text's own: black on white.
    const long back = commentMarkerBackColour();
    p.setColor(QPalette::Window, back > 0 ? colourFromValue(back) : QColor(Qt::white));
    p.setColor(QPalette::WindowText, colourFromValue(commentMarkerTextColour()));
    lblColour->setPalette(p);
  };
  showMarkerSettings();
  strip->addWidget(lblBeginChar);
  button("cmdSymbolBegin", QStringLiteral("..."), [this, showMarkerSettings] {
    const QString c = frmASCIIBox::ask({}, this).left(1);
    if (c.isEmpty()) return;
    if (c == commentMarkerChars().end) {
      msgBox(QStringLiteral("Comment begin and end characters must be different!"), mb::OkOnly | mb::Exclamation,
             QString(), this);
      return;
    }
    G().settings.set(kBeginLine, c);
    showMarkerSettings();
  });
  strip->addWidget(lblEndChar);
  button("cmdSymbolEnd", QStringLiteral("..."), [this, showMarkerSettings] {
    const QString c = frmASCIIBox::ask({}, this).left(1);
    if (c.isEmpty()) return;
    if (c == commentMarkerChars().begin) {
      msgBox(QStringLiteral("Comment begin and end characters must be different!"), mb::OkOnly | mb::Exclamation,
             QString(), this);
      return;
    }
    G().settings.set(kEndLine, c);
    showMarkerSettings();
  });
  strip->addWidget(lblColour);
  button("cmdForeColour", QStringLiteral("Text colour"), [this, showMarkerSettings] {
    const long c = PickColour(this, true, commentMarkerTextColour());
    if (c != 0) G().settings.set(kForeLine, qint64(c));
    showMarkerSettings();
  });
  button("cmdBackColour", QStringLiteral("Background"), [this, showMarkerSettings] {
    const long c = PickColour(this, true, commentMarkerBackColour());
    if (c != 0) G().settings.set(kBackLine, qint64(c));
    showMarkerSettings();
  });
  strip->addStretch();
  layout->addLayout(strip);

  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  layout->addWidget(TXTextControl1, 1);
  textBack_ = TXTextControl1->textBkColor();
  textFore_ = TXTextControl1->foreColor();
  // Alt and the left button on an entry: to its marker in the document.
  connect(TXTextControl1, &TextControl::MouseUp, this, [this](int button, int shift, int, int) {
    if ((button & 1) && shift == 0) TXTextControl1->editor()->setToolTip(QString());
    if ((button & 1) && shift == 4) GotoCommentInText();
  });
  // A field under the mouse names itself.
  connect(TXTextControl1, &TextControl::FieldEntered, this, [this](int id) {
    TextControl *t = TXTextControl1;
    const int saved = t->fieldCurrent();
    t->setFieldCurrent(id);
    QString shown = t->fieldText();
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    t->editor()->setToolTip(QStringLiteral("Field No. ") + QString::number(id) + QStringLiteral(": ") + shown);
    t->setFieldCurrent(saved);
  });

  addEditingCommands();
  {
    // The box's button bar and ruler above it, the strip in the text's
    // colour beside it and its status bar below.
    makeTextBars(this, TXTextControl1, TXButtonBar1, TXRuler1, TXStatusBar1);
    TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
    TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
    TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
    auto *row = new QHBoxLayout;
    layout->removeWidget(TXTextControl1);
    row->addWidget(lblLeftMargin);
    row->addWidget(TXTextControl1, 1);
    layout->addWidget(TXButtonBar1);
    layout->addWidget(TXRuler1);
    layout->addLayout(row, 1);
    layout->addWidget(TXStatusBar1);
  }
  const ScribeSettings &s = G().settings;
  resize(std::max(640, int(s.number(kWidthLine) / 15)), std::max(480, int(s.number(kHeightLine) / 15)));
  if (s.number(kLeftLine) > 0 || s.number(kTopLine) > 0) move(int(s.number(kLeftLine) / 15), int(s.number(kTopLine) / 15));
}

frmCommentFile::~frmCommentFile() = default;

frmCommentFile *frmCommentFile::loaded() { return openCommentFileWindow(); }

void frmCommentFile::showFor(const CommentFileRequest &request, QWidget *parent) {
  if (frmCommentFile *open = openCommentFileWindow()) {
    open->close();
    return;
  }
  auto *w = new frmCommentFile(parent);
  openCommentFileWindow() = w;
  w->request = request;
  w->FirstActivation();
  if (request.mode == 1) {
    w->setModal(true);
    runModal(*w);
    // exec() returns once the window has closed; a window a test's driver
    // left hidden goes the same way, without the close's question.
    if (frmCommentFile *left = openCommentFileWindow(); left && !left->isVisible()) {
      openCommentFileWindow() = nullptr;
      left->deleteLater();
    }
  } else {
    w->show();
    w->activateWindow();
    w->TXTextControl1->setFocus();
  }
}

void frmCommentFile::showForBrowsing(QWidget *parent) {
  if (frmCommentFile *open = openCommentFileWindow()) {
    open->raise();
    open->activateWindow();
    open->TXTextControl1->setFocus();
    return;
  }
  commentFileRequest() = CommentFileRequest();
  showFor(commentFileRequest(), parent);
}

QAction *frmCommentFile::action(const QString &name) const { return findChild<QAction *>(name); }

ControlCommentText frmCommentFile::commentText() const {
  return ControlCommentText(*TXTextControl1, commentMarkerBackColour(), commentMarkerTextColour(), textBack_, textFore_);
}

void frmCommentFile::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  TXTextControl1->setFocus();
}

void frmCommentFile::FirstActivation() {
  if (!firstActivation) return;
  firstActivation = false;
  TextControl *t = TXTextControl1;
  DocumentWindowBase *doc = ActiveDocument();
  const QString docPath = doc ? doc->caption() : QString();
  const QString path = commentFilePathFor(docPath);
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    // A file that cannot be read stays on disk as it is: the window then
    // starts empty, or with what could be read, and only a save to a name
    // the user gives writes there.
    if (!loadCommentText(*t, path, &readWhole_)) t->setText(QString());
  } else {
    ReportMissingFile(path, 0);
  }
  t->setDataChanged(false);
  const CommentMarkerChars chars = commentMarkerChars();
  ControlCommentText ct = commentText();
  const int section = findCommentSection(t->text(), docPath);
  const bool forMarker = request.mode == 1 && !request.markerNumber.isEmpty();
  if (section < 0) {
    t->setSelStart(t->textLength());
    ct.replace(t->textLength(), 0, commentSectionHeader(docPath), false);
    int caret = t->textLength();
    // A new header alone is no change worth a question; an entry is.
    t->setDataChanged(false);
    if (forMarker && chars.usable()) {
      caret = insertCommentEntry(ct, caret, chars, request.markerNumber.toInt(), request.context);
      t->setDataChanged(true);
    } else if (forMarker) {
      refuseMarkerChars(chars, this);
    }
    t->setSelStart(caret);
  } else if (request.mode == 0) {
    t->setSelStart(section);
  } else if (request.markerNumber.isEmpty()) {
    t->setSelStart(section);
    msgBox(QStringLiteral("Text cursor not in comment marker."), mb::OkOnly | mb::Information, QString(), this);
  } else if (!chars.usable()) {
    t->setSelStart(section);
    refuseMarkerChars(chars, this);
  } else {
    const int place = commentEntryPlace(ct, section, chars, request.markerNumber, request.newMarker);
    if (!request.newMarker && place >= 0) {
      t->setSelStart(place);
    } else if (place >= 0) {
      t->setSelStart(insertCommentEntry(ct, place, chars, request.markerNumber.toInt(), request.context));
      t->setDataChanged(true);
    } else {
      const int end = commentSectionEnd(t->text(), section);
      t->setSelStart(insertCommentEntry(ct, end, chars, request.markerNumber.toInt(), request.context));
      t->setDataChanged(true);
    }
  }
  t->setSelLength(0);
  setWindowTitle(path);
}

QString frmCommentFile::markerAtCaret() const {
  return markerTextAt(TXTextControl1->text(), TXTextControl1->selStart(), commentMarkerChars());
}

void frmCommentFile::GotoCommentInText() {
  TextControl *t = TXTextControl1;
  const CommentMarkerChars chars = commentMarkerChars();
  for (;;) {
    const QString marker = markerAtCaret();
    DocumentWindowBase *w = ActiveDocument();
    if (marker.isEmpty() || !w) return;
    TextControl *doc = w->TXTextControl1;
    if (doc->find(marker, doc->selStart() + doc->selLength()) < 0) {
      // Asked once: a marker the document lacks is not found from its
      // start either.
      const int answer = msgBox(noFindText(marker) + QStringLiteral("\r\n\r\nStart from beginning of text?"),
                                mb::YesNo | mb::Question, QString(), this);
      if (answer != mb::Yes) return;
      if (doc->find(marker, 0) < 0) {
        msgBox(noFindText(marker), mb::OkOnly | mb::Information, QString(), this);
        return;
      }
    }
    if (msgBox(QStringLiteral("Goto next comment marker ?\r\n\r\nCurrent marker: ") + marker, mb::YesNo | mb::Question,
               QString(), this) != mb::Yes)
      return;
    ControlCommentText ct = commentText();
    const NumberedMarker next =
        nextNumberedMarker(ct, t->selStart() + 1, t->textLength(), chars);
    // The caret may stand before the current marker's begin character.
    NumberedMarker after = next;
    if (after.valid() && markerTextAt(t->text(), after.start, chars) == marker)
      after = nextNumberedMarker(ct, after.start + after.length, t->textLength(), chars);
    if (!after.valid()) return;
    t->setSelStart(after.start + 1);
    t->setSelLength(0);
  }
}

void frmCommentFile::GotoAndDeleteComment() {
  if (request.mode == 1) {
    msgBox(QStringLiteral("This option only available when window is opened with Alt-Shift-L."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  TextControl *t = TXTextControl1;
  const CommentMarkerChars chars = commentMarkerChars();
  const QString marker = markerAtCaret();
  DocumentWindowBase *w = ActiveDocument();
  if (marker.isEmpty() || !w || !chars.usable()) return;
  TextControl *doc = w->TXTextControl1;
  const int markerStart = int(t->text().lastIndexOf(chars.begin, std::max(0, t->selStart())));
  // The numbers run per text: an entry of another text's section names a
  // marker of that text, and the text in front has its own of that number.
  const int section = findCommentSection(t->text(), w->caption());
  if (section < 0 || markerStart < section || markerStart >= commentSectionEnd(t->text(), section)) {
    msgBox(QStringLiteral("This comment belongs to another text, not to the text in front:\r\n\r\n") +
               QDir::toNativeSeparators(w->caption()) + QStringLiteral("\r\n\r\nNothing was deleted."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (doc->find(marker, 0) < 0) {
    msgBox(noFindText(marker), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const int docAt = doc->selStart();
  ControlCommentText ct = commentText();
  const CommentEntrySpan span = commentEntrySpan(ct, markerStart, chars);
  if (!span.valid()) return;
  t->setSelStart(span.start);
  t->setSelLength(span.end - span.start);
  if (msgBox(QStringLiteral("Delete this marker and its comment?"), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  deleteCommentEntry(ct, span, chars);
  t->setDataChanged(true);
  ControlCommentText dt = documentText(*doc);
  dt.replace(docAt, int(marker.size()), QString(), false);
  renumberCommentMarkers(dt, 0, doc->textLength(), chars, 1);
  doc->setSelStart(docAt);
  doc->setSelLength(0);
  MarkActiveTextAltered();
  t->setSelStart(std::min(span.start, t->textLength()));
  t->setSelLength(0);
}

bool frmCommentFile::refuseOpenText(const QString &path) {
  // A text open in a document window is that window's file: the comments
  // written there would replace the text on disk, and the window's next
  // save would replace the comments.
  if (SlotHoldingFile(path) == 0) return false;
  msgBox(QDir::toNativeSeparators(path) +
             QStringLiteral("\r\n\r\nThis file is open as a text; the comments are not written over it.\r\n\r\n"
                            "Save them with \"Save text\" under another name."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  return true;
}

bool frmCommentFile::SaveCommentFileDirect() {
  const QString set = G().settings.text(kPathLine).trimmed();
  const QString path = set.isEmpty() ? windowTitle() : set;
  // Without a name the text would be lost at closing: a name is asked.
  if (path.trimmed().isEmpty()) return SaveText();
  // A file that was not read is not written over: a name is asked.
  if (!readWhole_ && QFileInfo(path).isFile()) return SaveText();
  if (refuseOpenText(path)) return false;
  // Written whole or not at all; a failed save keeps the altered mark.
  if (!saveTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0))) return false;
  TXTextControl1->setDataChanged(false);
  readWhole_ = true;
  return true;
}

QString frmCommentFile::chooseFile(bool save, const QString &proposed) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileDialogTitle"), QStringLiteral("Save text to disk"));
  const QString chosen = ChooseFileInDialog(0, save, proposed);
  h.setValue(QStringLiteral("FileDialogTitle"), QString());
  return chosen;
}

bool frmCommentFile::SaveText() {
  const QString chosen = chooseFile(true, windowTitle());
  if (chosen.isEmpty() || refuseOpenText(chosen)) return false;
  G().settings.set(kPathLine, chosen);
  setWindowTitle(chosen);
  // The chosen name is written over as the user asked.
  readWhole_ = true;
  return SaveCommentFileDirect();
}

void frmCommentFile::keyPressEvent(QKeyEvent *event) {
  // Esc is no command of the window: a dialog's own Esc would close it
  // without the question about an altered comment file.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmCommentFile::closeEvent(QCloseEvent *event) {
  ScribeSettings &s = G().settings;
  s.set(kTopLine, y() * 15);
  s.set(kLeftLine, x() * 15);
  s.set(kHeightLine, height() * 15);
  s.set(kWidthLine, width() * 15);
  if (TXTextControl1->dataChanged()) {
    if (s.number(kAutosaveLine) == 1) {
      if (!SaveCommentFileDirect()) {
        event->ignore();
        return;
      }
    } else {
      const int answer =
          msgBox(QStringLiteral("Save altered text before unloading ?"), mb::YesNoCancel | mb::Question, QString(), this);
      if (answer == mb::Cancel || (answer == mb::Yes && !SaveText())) {
        event->ignore();
        return;
      }
    }
  }
  openCommentFileWindow() = nullptr;
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe
