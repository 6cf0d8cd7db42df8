// The soak of the right wall's sample; one executable per wall so the soaks run side by side.
#include "model/GasSoak.h"

class tst_GasSoakRight : public QObject {
    Q_OBJECT
private slots:
    void soak_data() { addSoakRows(); }
    void soak()
    {
        QFETCH(int, size);
        QFETCH(bool, perturbation);
        soakSample(1, size, perturbation);
    }
};

QTEST_GUILESS_MAIN(tst_GasSoakRight)
#include "tst_gassoak_right.moc"
