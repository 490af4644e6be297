#pragma once
// Loading a task picture: a format Qt cannot read (such as WMF) is looked up as the same
// name with ".png" or ".svg".

#include <QImage>
#include <QString>

class Bilddatei {
public:
    static QImage laden(const QString& pfad);
};
