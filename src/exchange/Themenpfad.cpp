#include "exchange/Themenpfad.h"

#include <QJsonObject>

namespace {

QString maskiert(QString name) {
    return name.replace(QLatin1Char('/'), QLatin1String("//"));
}

}  // namespace

Themenpfad::Themenpfad(const QJsonArray& themen) {
    for (int a = 0; a < themen.size(); ++a) {
        const QJsonObject ho = themen[a].toObject();
        const int i = ho.value(QLatin1String("nr")).toInt(a);
        if (i < 0 || i > 9) {
            continue;
        }
        m_h[i] = ho.value(QLatin1String("name")).toString();
        m_hBelegt[i] = true;
        const QJsonArray teile = ho.value(QLatin1String("teilgebiete")).toArray();
        for (int b = 0; b < teile.size(); ++b) {
            const QJsonObject to = teile[b].toObject();
            const int j = to.value(QLatin1String("nr")).toInt(b);
            if (j < 0 || j > 9) {
                continue;
            }
            m_t[i][j] = to.value(QLatin1String("name")).toString();
            m_tBelegt[i][j] = true;
            const QJsonArray unter = to.value(QLatin1String("themen")).toArray();
            for (int k = 0; k < unter.size() && k < 10; ++k) {
                m_u[i][j][k] = unter[k].toString();
                m_uBelegt[i][j][k] = !frei(m_u[i][j][k]);
            }
        }
    }
}

void Themenpfad::belegen(const Ort& o) {
    const auto gueltig = [](int n) { return n >= 0 && n <= 9; };
    if (!gueltig(o.gebiet1) || !gueltig(o.gebiet2) || !gueltig(o.gebiet3)) {
        return;
    }
    m_hBelegt[o.gebiet1] = true;
    m_tBelegt[o.gebiet1][o.gebiet2] = true;
    m_uBelegt[o.gebiet1][o.gebiet2][o.gebiet3] = true;
}

QStringList Themenpfad::ebenen(const QString& pfad) {
    // "//" is a slash inside a name; a single "/" separates levels.
    QStringList teile;
    QString teil;
    for (qsizetype n = 0; n < pfad.size(); ++n) {
        if (pfad[n] == QLatin1Char('/')) {
            if (n + 1 < pfad.size() && pfad[n + 1] == QLatin1Char('/')) {
                teil += QLatin1Char('/');
                ++n;
                continue;
            }
            teile << teil.trimmed();
            teil.clear();
        } else {
            teil += pfad[n];
        }
    }
    teile << teil.trimmed();
    if (!teile.isEmpty() && teile.first().startsWith(QLatin1Char('$')) &&
        teile.first().endsWith(QLatin1Char('$'))) {
        teile.removeFirst();
    }
    if (!teile.isEmpty() && teile.first() == QLatin1String("top")) {
        teile.removeFirst();
    }
    teile.removeAll(QString());
    for (QString& t : teile) {
        // A leading "*" would mark the slot unused.
        while (t.startsWith(QLatin1Char('*'))) {
            t = t.mid(1).trimmed();
        }
    }
    teile.removeAll(QString());
    return teile;
}

int Themenpfad::platz(std::array<QString, 10>& namen, std::array<bool, 10>& belegt,
                      const QString& name) {
    for (int n = 0; n < 10; ++n) {
        // Questions without this level share one reserved slot.
        if (name.isEmpty() ? belegt[n] && frei(namen[n]) : namen[n] == name) {
            belegt[n] = true;
            return n;
        }
    }
    for (int n = 0; n < 10; ++n) {
        if (!belegt[n] && frei(namen[n])) {
            belegt[n] = true;
            namen[n] = name.isEmpty() ? QStringLiteral("*") : name;
            return n;
        }
    }
    return -1;
}

Themenpfad::Ort Themenpfad::zuordnen(const QString& pfad, QString& warnung) {
    QStringList e = ebenen(pfad);
    if (e.isEmpty()) {
        e << QStringLiteral("Allgemein");
    }
    if (e.size() > 3) {
        e = QStringList{e[0], e[1], e.mid(2).join(QStringLiteral(" / "))};
    }
    warnung.clear();
    Ort o;
    const auto voll = [&]() {
        // Where the question lands instead: the named levels of that place.
        QStringList wo{m_h[o.gebiet1]};
        for (const QString& n : {m_t[o.gebiet1][o.gebiet2], m_u[o.gebiet1][o.gebiet2][o.gebiet3]}) {
            if (!frei(n)) {
                wo << n;
            }
        }
        warnung = QStringLiteral(
                      "Kategorie „%1“ passt nicht mehr in den Themenbaum (je Ebene "
                      "höchstens 10 Einträge); die Aufgabe steht unter „%2“")
                      .arg(e.join(QLatin1Char('/')), wo.join(QStringLiteral(" / ")));
        return o;
    };
    const int i = platz(m_h, m_hBelegt, e[0]);
    if (i < 0) {
        return voll();
    }
    o.gebiet1 = i;
    const int j = platz(m_t[i], m_tBelegt[i], e.value(1));
    if (j < 0) {
        return voll();
    }
    o.gebiet2 = j;
    const int k = platz(m_u[i][j], m_uBelegt[i][j], e.value(2));
    if (k < 0) {
        return voll();
    }
    o.gebiet3 = k;
    return o;
}

QString Themenpfad::pfad(const Ort& o) const {
    const Themenpfad& t = *this;
    QString pfad = QStringLiteral("$course$");
    const auto gueltig = [](int n) { return n >= 0 && n <= 9; };
    if (!gueltig(o.gebiet1) || frei(t.m_h[o.gebiet1])) {
        return pfad;
    }
    pfad += QLatin1Char('/') + maskiert(t.m_h[o.gebiet1]);
    if (!gueltig(o.gebiet2) || frei(t.m_t[o.gebiet1][o.gebiet2])) {
        return pfad;
    }
    pfad += QLatin1Char('/') + maskiert(t.m_t[o.gebiet1][o.gebiet2]);
    if (!gueltig(o.gebiet3) || frei(t.m_u[o.gebiet1][o.gebiet2][o.gebiet3])) {
        return pfad;
    }
    return pfad + QLatin1Char('/') + maskiert(t.m_u[o.gebiet1][o.gebiet2][o.gebiet3]);
}

QJsonArray Themenpfad::themen() const {
    QJsonArray themen;
    for (int i = 0; i < 10; ++i) {
        if (!m_hBelegt[i] && frei(m_h[i])) {
            continue;
        }
        QJsonArray teile;
        for (int j = 0; j < 10; ++j) {
            if (!m_tBelegt[i][j] && frei(m_t[i][j])) {
                continue;
            }
            QJsonArray unter;
            int letzte = -1;
            for (int k = 0; k < 10; ++k) {
                if (!frei(m_u[i][j][k])) {
                    letzte = k;
                }
            }
            for (int k = 0; k <= letzte; ++k) {
                unter.append(frei(m_u[i][j][k]) ? QStringLiteral("*") : m_u[i][j][k]);
            }
            teile.append(QJsonObject{
                {QStringLiteral("nr"), j},
                {QStringLiteral("name"), frei(m_t[i][j]) ? QStringLiteral("*") : m_t[i][j]},
                {QStringLiteral("themen"), unter}});
        }
        themen.append(
            QJsonObject{{QStringLiteral("nr"), i},
                        {QStringLiteral("name"), frei(m_h[i]) ? QStringLiteral("*") : m_h[i]},
                        {QStringLiteral("teilgebiete"), teile}});
    }
    return themen;
}
