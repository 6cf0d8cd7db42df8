// The soak of the top wall's sample; one executable per wall so the soaks run side by side.
#include "model/GasSoak.h"

class tst_GasSoakTop : public QObject {
    Q_OBJECT
private slots:
    void soak_data() { addSoakRows(); }
    void soak()
    {
        QFETCH(int, size);
        QFETCH(bool, perturbation);
        soakSample(2, size, perturbation);
    }
};

QTEST_GUILESS_MAIN(tst_GasSoakTop)
#include "tst_gassoak_top.moc"
