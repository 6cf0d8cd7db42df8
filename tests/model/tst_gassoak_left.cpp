// The soak of the left wall's sample; one executable per wall so the soaks run side by side.
#include "model/GasSoak.h"

class tst_GasSoakLeft : public QObject {
    Q_OBJECT
private slots:
    void soak_data() { addSoakRows(); }
    void soak()
    {
        QFETCH(int, size);
        QFETCH(bool, perturbation);
        soakSample(0, size, perturbation);
    }
};

QTEST_GUILESS_MAIN(tst_GasSoakLeft)
#include "tst_gassoak_left.moc"
