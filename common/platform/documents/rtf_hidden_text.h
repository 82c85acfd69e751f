#pragma once
// Hidden text (\v) is held as one object character per run (see
// rtf_formats.h); this handler makes such an object take no room and draw
// nothing, so the text stays in the document without being shown.

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

class QTextDocument;

namespace vh::rtf {

class HiddenTextHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return QSizeF(0, 0); }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override {}
};

// Installs the handler in the document's layout once; without it the
// layout gives an unknown object a width of its own.
void keepHiddenTextHidden(QTextDocument *document);

}  // namespace vh::rtf
