// Objects of TextControl: the walk over the pictures, text frames and
// signature fields of the text, going to them and deleting them, and the
// insertion of pictures and signature fields.

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QRubberBand>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <functional>

#include "common/platform/documents/image_file.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_internal.h"

namespace vh {

namespace {

struct TextObject {
  int from = 0, to = 0;  // Qt positions of what deleting it removes
  int kind = 0;          // TextControl::ObjectKinds bit
};

void addFrameObjects(QTextFrame *frame, QList<TextObject> &out) {
  for (QTextFrame *child : frame->childFrames()) {
    // A table is no text frame; a frame inside one still is.
    if (!qobject_cast<QTextTable *>(child)) out.append({child->firstPosition() - 1, child->lastPosition() + 1, 32});
    addFrameObjects(child, out);
  }
}

// Every object of the document in text order.
QList<TextObject> textObjects(const QTextDocument *doc) {
  QList<TextObject> out;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat f = fr.charFormat();
      const int kind = f.isImageFormat() ? 4 : f.objectType() == rtf::kSignatureFieldObject ? 1024 : 0;
      if (!kind) continue;
      for (int i = 0; i < fr.length(); ++i) out.append({fr.position() + i, fr.position() + i + 1, kind});
    }
  addFrameObjects(doc->rootFrame(), out);
  std::stable_sort(out.begin(), out.end(), [](const TextObject &a, const TextObject &b) { return a.from < b.from; });
  return out;
}

bool objectKindWanted(int kind, int kinds) {
  if (kind == 4) return (kinds & 4) || (kinds & 91) == 91;
  return (kinds & kind) != 0;
}

// What the walk keeps beside the document: the names given and the
// current object, both forgotten when the text changes.
class ObjectWalkState : public QObject {
 public:
  explicit ObjectWalkState(TextControl *control) : QObject(control) { setObjectName(QStringLiteral("vhObjectWalk")); }
  void watch(QTextDocument *doc) {
    if (doc == watched_) return;
    disconnect(connection_);
    watched_ = doc;
    names.clear();
    current = 0;
    objectsKnown = false;
    connection_ = connect(doc, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
      objectsKnown = false;
      if (removed || added) names.clear();
    });
  }
  QHash<int, QString> names;
  int current = 0;
  // The objects as last walked: a listing asks for each one in turn, and
  // walking the whole text for every one would be slow with hundreds.
  QList<TextObject> objects;
  bool objectsKnown = false;

 private:
  QTextDocument *watched_ = nullptr;
  QMetaObject::Connection connection_;
};

ObjectWalkState &walkState(const TextControl *control) {
  auto *self = const_cast<TextControl *>(control);
  auto *state = self->findChild<ObjectWalkState *>(QStringLiteral("vhObjectWalk"), Qt::FindDirectChildrenOnly);
  if (!state) state = new ObjectWalkState(self);
  state->watch(self->document());
  return *state;
}

const QList<TextObject> &knownObjects(const TextControl *control) {
  ObjectWalkState &state = walkState(control);
  if (!state.objectsKnown) {
    state.objects = textObjects(control->document());
    state.objectsKnown = true;
  }
  return state.objects;
}

// The drag that draws a signature field over the text's viewport.
class SignatureDrawing : public QObject {
 public:
  SignatureDrawing(TextControl *control, QWidget *viewport) : QObject(control), control_(control), viewport_(viewport) {
    setObjectName(QStringLiteral("vhSignatureDrawing"));
    viewport->installEventFilter(this);
    // Keys go to the editor, not to its viewport: Esc is watched there.
    if (QWidget *editor = viewport->parentWidget()) editor->installEventFilter(this);
    viewport->setCursor(Qt::CrossCursor);
  }
  ~SignatureDrawing() override {
    if (viewport_) viewport_->unsetCursor();
  }

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton) return false;
        start_ = m->position().toPoint();
        if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, viewport_);
        band_->setGeometry(QRect(start_, QSize()));
        band_->show();
        return true;
      }
      case QEvent::MouseMove:
        if (band_ && band_->isVisible())
          band_->setGeometry(QRect(start_, static_cast<QMouseEvent *>(event)->position().toPoint()).normalized());
        return band_ && band_->isVisible();
      case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton || !band_ || !band_->isVisible()) return false;
        const QRect drawn = QRect(start_, m->position().toPoint()).normalized();
        band_->hide();
        finish(drawn);
        return true;
      }
      case QEvent::ShortcutOverride:
        // Esc ends the drawing before any shortcut of the window sees it.
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape) return false;
        event->accept();
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
          control_->setSignatureFieldDrawing(false);
          return true;
        }
        return false;
      default: return false;
    }
  }

 private:
  void finish(const QRect &drawn) {
    // Positions and the name are taken before drawing ends, which deletes
    // this object.
    TextControl *control = control_;
    const QPoint corner = drawn.topLeft();
    const int width = drawn.width() * 15, height = drawn.height() * 15;
    const int at = control->positionAt(corner.x() * 15, corner.y() * 15 + control->scrollPosY());
    QString name;
    QSet<QString> taken;
    for (const TextObject &o : textObjects(control->document()))
      if (o.kind == 1024) {
        QTextCursor c(control->document());
        c.setPosition(o.to);
        taken.insert(c.charFormat().stringProperty(rtf::kSignatureNameProperty));
      }
    for (int n = 1; name.isEmpty() || taken.contains(name); ++n) name = QStringLiteral("Signature %1").arg(n);
    control->setSignatureFieldDrawing(false);
    control->signatureFieldInsert(name, width, height, at);
  }

  TextControl *control_;
  QPointer<QWidget> viewport_;
  QPointer<QRubberBand> band_;
  QPoint start_;
};

// Whether the character at the (Qt) position is a signature field.
bool signatureFieldAt(const QTextDocument *doc, int qtPosition) {
  if (qtPosition < 0 || qtPosition + 1 >= doc->characterCount()) return false;
  QTextCursor c(const_cast<QTextDocument *>(doc));
  c.setPosition(qtPosition + 1);
  return c.charFormat().objectType() == rtf::kSignatureFieldObject;
}

// The right button on a signature field opens its editing; elsewhere the
// click goes on to the control as ever.
class SignatureEditing : public QObject {
 public:
  SignatureEditing(TextControl *control, QTextEdit *editor, std::function<void(int)> edit)
      : QObject(control), control_(control), editor_(editor), edit_(std::move(edit)) {
    setObjectName(QStringLiteral("vhSignatureEditing"));
    editor->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    // The menu the right button would bring up is not shown over a field.
    if (event->type() == QEvent::ContextMenu)
      return fieldUnder(static_cast<QContextMenuEvent *>(event)->pos()) >= 0;
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto *m = static_cast<QMouseEvent *>(event);
    if (m->button() != Qt::RightButton) return false;
    const int at = fieldUnder(m->position());
    if (at < 0) return false;
    edit_(at);
    return true;
  }

 private:
  int fieldUnder(QPointF inView) const {
    const QPointF inText =
        inView + QPointF(editor_->horizontalScrollBar()->value(), editor_->verticalScrollBar()->value());
    const int at = control_->document()->documentLayout()->hitTest(inText, Qt::ExactHit);
    return signatureFieldAt(control_->document(), at) ? at : -1;
  }

  TextControl *control_;
  QTextEdit *editor_;
  std::function<void(int)> edit_;
};

}  // namespace

int TextControl::objectNext(int after, int kinds) const {
  if (kinds == 0) return 0;
  const QList<TextObject> &all = knownObjects(this);
  for (int n = std::max(after, 0); n < all.size(); ++n)
    if (objectKindWanted(all[n].kind, kinds)) return n + 1;
  return 0;
}

int TextControl::objectCurrent() const { return walkState(this).current; }
void TextControl::setObjectCurrent(int number) { walkState(this).current = number; }

QString TextControl::objectNameOf(int number) const { return walkState(this).names.value(number); }
void TextControl::setObjectNameOf(int number, const QString &name) {
  if (number > 0 && number <= knownObjects(this).size()) walkState(this).names.insert(number, name);
}

int TextControl::objectByName(const QString &name) const {
  const QHash<int, QString> &names = walkState(this).names;
  for (auto it = names.begin(); it != names.end(); ++it)
    if (it.value() == name) return it.key();
  return 0;
}

int TextControl::objectPosition(int number) const {
  const QList<TextObject> all = textObjects(document());
  if (number <= 0 || number > all.size()) return -1;
  return d->positions.toControl(all[number - 1].from);
}

bool TextControl::objectGoto(int number) {
  const QList<TextObject> all = textObjects(document());
  if (number <= 0 || number > all.size()) return false;
  QTextCursor cursor(document());
  // Inside a frame the caret goes to its first character.
  cursor.setPosition(all[number - 1].kind == 32 ? all[number - 1].from + 1 : all[number - 1].from);
  d->editor->setTextCursor(cursor);
  d->editor->ensureCursorVisible();
  walkState(this).current = number;
  return true;
}

int TextControl::objectsDelete(const QList<int> &numbers) {
  const QList<TextObject> all = textObjects(document());
  QList<TextObject> chosen;
  for (int n : numbers)
    if (n > 0 && n <= all.size()) chosen.append(all[n - 1]);
  // One inside another chosen (a picture in a chosen frame) goes with it.
  QList<TextObject> outer;
  for (const TextObject &o : chosen)
    if (std::none_of(chosen.begin(), chosen.end(), [&o](const TextObject &p) {
          return (p.from < o.from && p.to >= o.to) || (p.from <= o.from && p.to > o.to);
        }) &&
        std::none_of(outer.begin(), outer.end(), [&o](const TextObject &p) { return p.from == o.from; }))
      outer.append(o);
  // From the back, so that the places of those before stay.
  std::sort(outer.begin(), outer.end(), [](const TextObject &a, const TextObject &b) { return a.from > b.from; });
  QTextCursor cursor(document());
  int deleted = 0;
  cursor.beginEditBlock();
  for (const TextObject &o : outer) {
    cursor.setPosition(std::max(o.from, 0));
    cursor.setPosition(std::min(o.to, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ++deleted;
  }
  cursor.endEditBlock();
  return deleted;
}

namespace {

// The picture read through the suite's image reader (a picture too large
// for memory is refused by its header), added to the document as a
// resource; an empty format when it cannot be read.
QTextImageFormat pictureFormat(QTextDocument *doc, const QString &path, int serial, QString *error) {
  const std::optional<QImage> image = decodeImage(path, QSize(), error);
  if (!image || image->isNull()) return {};
  const QUrl name(QStringLiteral("vh-image:%1/%2").arg(serial).arg(QString::fromLatin1(QUrl::toPercentEncoding(path))));
  doc->addResource(QTextDocument::ImageResource, name, *image);
  QTextImageFormat format;
  format.setName(name.toString());
  format.setWidth(image->width());
  format.setHeight(image->height());
  return format;
}

}  // namespace

bool TextControl::objectInsertAsChar(const QString &imagePath, int position) {
  QString why;
  const QTextImageFormat format = pictureFormat(document(), imagePath, ++d->imageCount, &why);
  if (format.name().isEmpty()) {
    report(textioerror::CannotRead, QStringLiteral("The image \"%1\" could not be read (error %2)%3")
                                        .arg(imagePath)
                                        .arg(textioerror::CannotRead, 0, 16)
                                        .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    return false;
  }
  QTextCursor cursor = d->editor->textCursor();
  if (position >= 0) cursor.setPosition(d->positions.toQt(position));
  cursor.insertImage(format);
  d->editor->setTextCursor(cursor);
  return true;
}

int TextControl::signatureFieldInsert(const QString &name, int widthTwips, int heightTwips, int position) {
  rtf::keepSignatureFieldsDrawn(document());
  QTextCursor cursor = d->editor->textCursor();
  if (position >= 0) cursor.setPosition(d->positions.toQt(position));
  const int at = cursor.position();
  cursor.insertText(QString(QChar::ObjectReplacementCharacter), rtf::signatureFieldFormat(name, widthTwips, heightTwips));
  d->editor->setTextCursor(cursor);
  const QList<TextObject> all = textObjects(document());
  for (int n = 0; n < all.size(); ++n)
    if (all[n].from == at) return n + 1;
  return 0;
}

void TextControl::setSignatureFieldDrawing(bool on) {
  auto *drawing = findChild<QObject *>(QStringLiteral("vhSignatureDrawing"), Qt::FindDirectChildrenOnly);
  if (on && !drawing) new SignatureDrawing(this, d->editor->viewport());
  if (!on && drawing) drawing->deleteLater(), drawing->setObjectName(QString());
}

bool TextControl::signatureFieldDrawing() const {
  return findChild<QObject *>(QStringLiteral("vhSignatureDrawing"), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace vh

namespace vh {

void TextControl::setSignatureFieldEditing(bool on) {
  auto *editing = findChild<QObject *>(QStringLiteral("vhSignatureEditing"), Qt::FindDirectChildrenOnly);
  if (on && !editing)
    new SignatureEditing(this, d->editor, [this](int at) { signatureFieldEdit(d->positions.toControl(at)); });
  if (!on && editing) delete editing;
}

bool TextControl::signatureFieldEdit(int position) {
  const int at = d->positions.toQt(position);
  if (!signatureFieldAt(document(), at)) return false;
  QTextCursor cursor(document());
  cursor.setPosition(at);
  cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
  const QString old = cursor.charFormat().stringProperty(rtf::kSignatureNameProperty);
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Name of the signature field:"), QStringLiteral("Signature field"), old, this);
  if (!answer || answer->trimmed().isEmpty() || answer->trimmed() == old) return false;
  QTextCharFormat renamed;
  renamed.setProperty(rtf::kSignatureNameProperty, answer->trimmed());
  cursor.mergeCharFormat(renamed);
  setDataChanged(true);
  return true;
}

}  // namespace vh
