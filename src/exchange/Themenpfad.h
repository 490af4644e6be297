#pragma once
// Moodle category paths and the topic tree (main area, sub area, topic; ten slots each).
// "$course$/A/B/C" puts a question into main area A, sub area B, topic C; levels below the
// topic fold into the topic's name. A path that stops early places its questions at the
// higher node: a slot is reserved for them that keeps no name, so a later category never
// takes it over.

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <array>

class Themenpfad {
public:
    struct Ort {
        int gebiet1 = 0, gebiet2 = 0, gebiet3 = 0;
    };

    // Starts from the topics of a task database in its JSON form (may be empty).
    explicit Themenpfad(const QJsonArray& themen = {});

    // A slot that tasks of the database already use, so it is not given away.
    void belegen(const Ort& ort);

    // The place of a category path, adding slots as needed. When the tree is full, the
    // question goes to the deepest place that fits and `warnung` says where.
    Ort zuordnen(const QString& pfad, QString& warnung);

    // The names of the levels of a category path (course prefix and "top" removed, "//"
    // read as a slash inside a name).
    static QStringList ebenen(const QString& pfad);
    // The path of a place in this tree: "$course$/A/B/C", as far as the levels are named.
    QString pfad(const Ort& ort) const;
    // The same in the given tree.
    static QString pfadVon(const QJsonArray& themen, const Ort& ort) {
        return Themenpfad(themen).pfad(ort);
    }

    QJsonArray themen() const;

private:
    static bool frei(const QString& name) { return name.isEmpty() || name.startsWith('*'); }
    // The slot of that name among `namen`, or a free one (marked taken); -1 when full.
    static int platz(std::array<QString, 10>& namen, std::array<bool, 10>& belegt,
                     const QString& name);

    std::array<QString, 10> m_h;
    std::array<std::array<QString, 10>, 10> m_t;
    std::array<std::array<std::array<QString, 10>, 10>, 10> m_u;
    std::array<bool, 10> m_hBelegt{};
    std::array<std::array<bool, 10>, 10> m_tBelegt{};
    std::array<std::array<std::array<bool, 10>, 10>, 10> m_uBelegt{};
};
