#pragma once
// Pictures in a text document as a reader sees them: a picture whose data
// went missing on the way (an RTF written without it) is a null image.

#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace vh::test {

inline void insertPicture(QTextDocument *doc, const QImage &picture, const QString &name) {
  doc->addResource(QTextDocument::ImageResource, QUrl(name), picture);
  QTextImageFormat image;
  image.setName(name);
  QTextCursor(doc).insertImage(image);
}

inline QList<QImage> picturesIn(const QTextDocument &doc) {
  QList<QImage> pictures;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      pictures << qvariant_cast<QImage>(doc.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())));
    }
  return pictures;
}

}  // namespace vh::test
