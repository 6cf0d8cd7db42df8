<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CollisionFiles</name>
    <message>
        <source>Save data</source>
        <translation>Αποθήκευση δεδομένων</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Τιμές χωρισμένες με κόμμα (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Αποθηκεύτηκε το %1</translation>
    </message>
</context>
<context>
    <name>CollisionGraphs</name>
    <message>
        <source>υ (m/s)</source>
        <translation>υ (m/s)</translation>
    </message>
    <message>
        <source>body 1</source>
        <translation>σώμα 1</translation>
    </message>
    <message>
        <source>body 2</source>
        <translation>σώμα 2</translation>
    </message>
    <message>
        <source>∫F%1 dt = %2 N·s   Δp%1 = %3 kg·m/s</source>
        <translation>∫F%1 dt = %2 N·s   Δp%1 = %3 kg·m/s</translation>
    </message>
</context>
<context>
    <name>CollisionLab</name>
    <message>
        <source>The mass of body 1 must be greater than 0.</source>
        <translation>Η μάζα του σώματος 1 πρέπει να είναι μεγαλύτερη από 0.</translation>
    </message>
    <message>
        <source>The mass of body 2 must be greater than 0.</source>
        <translation>Η μάζα του σώματος 2 πρέπει να είναι μεγαλύτερη από 0.</translation>
    </message>
    <message>
        <source>The radius of body 1 must be greater than 0.</source>
        <translation>Η ακτίνα του σώματος 1 πρέπει να είναι μεγαλύτερη από 0.</translation>
    </message>
    <message>
        <source>The radius of body 2 must be greater than 0.</source>
        <translation>Η ακτίνα του σώματος 2 πρέπει να είναι μεγαλύτερη από 0.</translation>
    </message>
    <message>
        <source>Bodies are overlaping!</source>
        <translation>Τα σώματα επικαλύπτονται!</translation>
    </message>
    <message>
        <source>x and y components of velocity are equal, thus leading to no collision.</source>
        <translation>Οι συνιστώσες x και y των ταχυτήτων είναι ίσες, οπότε δεν γίνεται κρούση.</translation>
    </message>
    <message>
        <source>Initial positions and velocities lead to increasing distance of bodies.</source>
        <translation>Με αυτές τις αρχικές θέσεις και ταχύτητες η απόσταση των σωμάτων μεγαλώνει.</translation>
    </message>
    <message>
        <source>x components of velocity are equal, thus leading to no collision.</source>
        <translation>Οι συνιστώσες x των ταχυτήτων είναι ίσες, οπότε δεν γίνεται κρούση.</translation>
    </message>
    <message>
        <source>Bodies are overlaping! Additionally, x components of velocity are equal, thus leading to no collision.</source>
        <translation>Τα σώματα επικαλύπτονται! Επιπλέον, οι συνιστώσες x των ταχυτήτων είναι ίσες, οπότε δεν γίνεται κρούση.</translation>
    </message>
    <message>
        <source>y components of velocity are equal, thus leading to no collision.</source>
        <translation>Οι συνιστώσες y των ταχυτήτων είναι ίσες, οπότε δεν γίνεται κρούση.</translation>
    </message>
    <message>
        <source>Bodies are overlaping! Additionally, y components of velocity are equal, thus leading to no collision.</source>
        <translation>Τα σώματα επικαλύπτονται! Επιπλέον, οι συνιστώσες y των ταχυτήτων είναι ίσες, οπότε δεν γίνεται κρούση.</translation>
    </message>
    <message>
        <source> Additionally, </source>
        <translation> Επιπλέον, </translation>
    </message>
    <message>
        <source>Initial condition do not lead to a collision.</source>
        <translation>Οι αρχικές συνθήκες δεν οδηγούν σε κρούση.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Προσοχή!</translation>
    </message>
    <message>
        <source> Please try again with different parameters by clicking on the button &quot;Options&quot;.</source>
        <translation> Δοκιμάστε ξανά με άλλες παραμέτρους πατώντας το κουμπί «Επιλογές».</translation>
    </message>
</context>
<context>
    <name>CollisionOptionsControls</name>
    <message>
        <source>Parameters of Bodies</source>
        <translation>Παράμετροι σωμάτων</translation>
    </message>
    <message>
        <source>kgr</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>m/sec</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>First body:</source>
        <translation>Πρώτο σώμα:</translation>
    </message>
    <message>
        <source>Second Body:</source>
        <translation>Δεύτερο σώμα:</translation>
    </message>
    <message>
        <source>Graphs selection</source>
        <translation>Επιλογή γραφικών παραστάσεων</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Δύναμη</translation>
    </message>
    <message>
        <source>Proportional Graphs</source>
        <translation>Αναλογικοί άξονες</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Κεντρική</translation>
    </message>
    <message>
        <source>Πλάγια</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Ελαστική</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Πλαστική</translation>
    </message>
    <message>
        <source>Coefficient of restitution: 1 elastic, 0 plastic</source>
        <translation>Συντελεστής αποκατάστασης: 1 ελαστική, 0 πλαστική</translation>
    </message>
    <message>
        <source>View vectors</source>
        <translation>Εμφάνιση διανυσμάτων</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Ορμή</translation>
    </message>
    <message>
        <source>Mathematical Model</source>
        <translation>Μαθηματικό μοντέλο</translation>
    </message>
    <message>
        <source>Linear Model</source>
        <translation>Γραμμικό μοντέλο</translation>
    </message>
    <message>
        <source>u=f(t), continuous</source>
        <translation>u=f(t), συνεχής</translation>
    </message>
    <message>
        <source>u=f(t), F=f(t), continuous</source>
        <translation>u=f(t), F=f(t), συνεχείς</translation>
    </message>
    <message>
        <source>Color Selection</source>
        <translation>Επιλογή χρωμάτων</translation>
    </message>
    <message>
        <source>Body 1:</source>
        <translation>Σώμα 1:</translation>
    </message>
    <message>
        <source>Body 2:</source>
        <translation>Σώμα 2:</translation>
    </message>
    <message>
        <source>velocities:</source>
        <translation>Ταχύτητες:</translation>
    </message>
    <message>
        <source>Forces:</source>
        <translation>Δυνάμεις:</translation>
    </message>
</context>
<context>
    <name>CollisionRecord</name>
    <message>
        <source>Fx%1 (N)</source>
        <translation>Fx%1 (N)</translation>
    </message>
    <message>
        <source>Fy%1 (N)</source>
        <translation>Fy%1 (N)</translation>
    </message>
    <message>
        <source>x%1 (m)</source>
        <translation>x%1 (m)</translation>
    </message>
    <message>
        <source>y%1 (m)</source>
        <translation>y%1 (m)</translation>
    </message>
    <message>
        <source>υx%1 (m/s)</source>
        <translation>υx%1 (m/s)</translation>
    </message>
    <message>
        <source>υy%1 (m/s)</source>
        <translation>υy%1 (m/s)</translation>
    </message>
    <message>
        <source>px%1 (kg·m/s)</source>
        <translation>px%1 (kg·m/s)</translation>
    </message>
    <message>
        <source>py%1 (kg·m/s)</source>
        <translation>py%1 (kg·m/s)</translation>
    </message>
    <message>
        <source>KE%1 (J)</source>
        <translation>K%1 (J)</translation>
    </message>
    <message>
        <source>px total (kg·m/s)</source>
        <translation>px ολική (kg·m/s)</translation>
    </message>
    <message>
        <source>py total (kg·m/s)</source>
        <translation>py ολική (kg·m/s)</translation>
    </message>
    <message>
        <source>KE total (J)</source>
        <translation>K ολική (J)</translation>
    </message>
</context>
<context>
    <name>CollisionResults</name>
    <message>
        <source>after</source>
        <translation>μετά</translation>
    </message>
    <message>
        <source>now</source>
        <translation>τώρα</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>υx before (m/s)</source>
        <translation>υx πριν (m/s)</translation>
    </message>
    <message>
        <source>υy before (m/s)</source>
        <translation>υy πριν (m/s)</translation>
    </message>
    <message>
        <source>υx %1 (m/s)</source>
        <translation>υx %1 (m/s)</translation>
    </message>
    <message>
        <source>υy %1 (m/s)</source>
        <translation>υy %1 (m/s)</translation>
    </message>
    <message>
        <source>px before (kg·m/s)</source>
        <translation>px πριν (kg·m/s)</translation>
    </message>
    <message>
        <source>py before (kg·m/s)</source>
        <translation>py πριν (kg·m/s)</translation>
    </message>
    <message>
        <source>px %1 (kg·m/s)</source>
        <translation>px %1 (kg·m/s)</translation>
    </message>
    <message>
        <source>py %1 (kg·m/s)</source>
        <translation>py %1 (kg·m/s)</translation>
    </message>
    <message>
        <source>KE before (J)</source>
        <translation>K πριν (J)</translation>
    </message>
    <message>
        <source>KE %1 (J)</source>
        <translation>K %1 (J)</translation>
    </message>
    <message>
        <source>Results at t = %1 s, after the collision</source>
        <translation>Αποτελέσματα για t = %1 s, μετά την κρούση</translation>
    </message>
    <message>
        <source>Results at t = %1 s</source>
        <translation>Αποτελέσματα για t = %1 s</translation>
    </message>
    <message>
        <source>Body 1</source>
        <translation>Σώμα 1</translation>
    </message>
    <message>
        <source>Body 2</source>
        <translation>Σώμα 2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Δp total (kg·m/s)</source>
        <translation>Δp ολική (kg·m/s)</translation>
    </message>
    <message>
        <source>ΔKE total (J)</source>
        <translation>ΔK ολική (J)</translation>
    </message>
    <message>
        <source>e measured</source>
        <translation>e μετρημένος</translation>
    </message>
    <message>
        <source> (set %1)</source>
        <translation> (ορίστηκε %1)</translation>
    </message>
    <message>
        <source>quantity,body 1,body 2,total</source>
        <translation>μέγεθος,σώμα 1,σώμα 2,σύνολο</translation>
    </message>
    <message>
        <source>Δpx total (kg·m/s),,,</source>
        <translation>Δpx ολική (kg·m/s),,,</translation>
    </message>
    <message>
        <source>Δpy total (kg·m/s),,,</source>
        <translation>Δpy ολική (kg·m/s),,,</translation>
    </message>
    <message>
        <source>ΔKE total (J),,,</source>
        <translation>ΔK ολική (J),,,</translation>
    </message>
    <message>
        <source>e measured,,,</source>
        <translation>e μετρημένος,,,</translation>
    </message>
    <message>
        <source>e set,,,</source>
        <translation>e ορισμένος,,,</translation>
    </message>
</context>
<context>
    <name>CollisionScene</name>
    <message>
        <source>velocity</source>
        <translation>ταχύτητα</translation>
    </message>
    <message>
        <source>force</source>
        <translation>δύναμη</translation>
    </message>
    <message>
        <source>momentum</source>
        <translation>ορμή</translation>
    </message>
    <message>
        <source>centre of mass</source>
        <translation>κέντρο μάζας</translation>
    </message>
</context>
<context>
    <name>CollisionWorksheet</name>
    <message>
        <source>mass m (kg)</source>
        <translation>μάζα m (kg)</translation>
    </message>
    <message>
        <source>radius R (m)</source>
        <translation>ακτίνα R (m)</translation>
    </message>
    <message>
        <source>start x (m)</source>
        <translation>αρχική θέση x (m)</translation>
    </message>
    <message>
        <source>start y (m)</source>
        <translation>αρχική θέση y (m)</translation>
    </message>
    <message>
        <source>velocity υx (m/s)</source>
        <translation>ταχύτητα υx (m/s)</translation>
    </message>
    <message>
        <source>velocity υy (m/s)</source>
        <translation>ταχύτητα υy (m/s)</translation>
    </message>
    <message>
        <source>elastic</source>
        <translation>ελαστική</translation>
    </message>
    <message>
        <source>plastic: the bodies stay together</source>
        <translation>πλαστική: τα σώματα μένουν ενωμένα</translation>
    </message>
    <message>
        <source>partly elastic</source>
        <translation>μερικώς ελαστική</translation>
    </message>
    <message>
        <source>Add the momenta of the two bodies before and after the collision. Is the total the same? Why?</source>
        <translation>Προσθέστε τις ορμές των δύο σωμάτων πριν και μετά την κρούση. Είναι ίδιο το σύνολο; Γιατί;</translation>
    </message>
    <message>
        <source>How much kinetic energy did the bodies lose in the collision? What did it turn into?</source>
        <translation>Πόση κινητική ενέργεια έχασαν τα σώματα στην κρούση; Σε τι μετατράπηκε;</translation>
    </message>
    <message>
        <source>In which directions do the bodies move after the collision? Draw their paths and measure the angle between them.</source>
        <translation>Προς ποιες κατευθύνσεις κινούνται τα σώματα μετά την κρούση; Σχεδιάστε τις τροχιές τους και μετρήστε τη γωνία ανάμεσά τους.</translation>
    </message>
    <message>
        <source>Work out the velocities after the collision with V1=(2m2υ2+υ1(m1-m2))/mtot and V2=(2m1υ1+υ2(m2-m1))/mtot. Do they agree with the results?</source>
        <translation>Υπολογίστε τις ταχύτητες μετά την κρούση με τους τύπους V1=(2m2υ2+υ1(m1-m2))/mtot και V2=(2m1υ1+υ2(m2-m1))/mtot. Συμφωνούν με τα αποτελέσματα;</translation>
    </message>
    <message>
        <source>Worksheet: %1</source>
        <translation>Φύλλο εργασίας: %1</translation>
    </message>
    <message>
        <source>The collision laboratory, unit %1, page %2 of the book</source>
        <translation>Το εργαστήριο κρούσεων, ενότητα %1, σελίδα %2 του βιβλίου</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Τάξη:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>1. The set-up</source>
        <translation>1. Τα δεδομένα</translation>
    </message>
    <message>
        <source>Coefficient of restitution e = %1 (%2)</source>
        <translation>Συντελεστής αποκατάστασης e = %1 (%2)</translation>
    </message>
    <message>
        <source>The force while the bodies touch: %1</source>
        <translation>Η δύναμη όσο τα σώματα ακουμπούν: %1</translation>
    </message>
    <message>
        <source>On the screen</source>
        <translation>Στην οθόνη</translation>
    </message>
    <message>
        <source>2. Your prediction: before you press &quot;%1&quot;, work out the values after the collision</source>
        <translation>2. Η πρόβλεψή σας: πριν πατήσετε «%1», υπολογίστε τις τιμές μετά την κρούση</translation>
    </message>
    <message>
        <source>3. The results</source>
        <translation>3. Τα αποτελέσματα</translation>
    </message>
    <message>
        <source>3. The results: copy them from the screen after the run</source>
        <translation>3. Τα αποτελέσματα: αντιγράψτε τα από την οθόνη μετά την προσομοίωση</translation>
    </message>
    <message>
        <source>4. Questions</source>
        <translation>4. Ερωτήσεις</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>VOZ Color Selection</source>
        <translation>Επιλέξτε ένα χρώμα</translation>
    </message>
</context>
<context>
    <name>CommandPanel</name>
    <message>
        <source>Exit introduction</source>
        <translation>Έξοδος από την Εισαγωγή</translation>
    </message>
    <message>
        <source>Go to previous unit</source>
        <translation>Μετάβαση στην προηγούμενη ενότητα</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Μετάβαση στην προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Μετάβαση στην επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Go to next unit</source>
        <translation>Μετάβαση στην επόμενη ενότητα</translation>
    </message>
    <message>
        <source>Open the Microscopic View</source>
        <translation>Άνοιγμα της Μικροσκοπικής Όψης</translation>
    </message>
    <message>
        <source>Open the Macroscopic View</source>
        <translation>Άνοιγμα της Μακροσκοπικής Όψης</translation>
    </message>
    <message>
        <source>Stop simulation</source>
        <translation>Διακοπή της προσομοίωσης</translation>
    </message>
    <message>
        <source>Simulation of phenomenon</source>
        <translation>Προσομοίωση του φαινομένου</translation>
    </message>
    <message>
        <source>Go to Unit and/or Page</source>
        <translation>Μετάβαση σε ενότητα ή/και σελίδα</translation>
    </message>
    <message>
        <source>Define collision parameters</source>
        <translation>Ορισμός των παραμέτρων της κρούσης</translation>
    </message>
    <message>
        <source>Pause simulation</source>
        <translation>Παύση της προσομοίωσης</translation>
    </message>
    <message>
        <source>Resume simulation</source>
        <translation>Συνέχιση της προσομοίωσης</translation>
    </message>
    <message>
        <source>Next snapshot of simulation process</source>
        <translation>Επόμενο στιγμιότυπο της προσομοίωσης</translation>
    </message>
    <message>
        <source>Deactivate step by step simulation</source>
        <translation>Απενεργοποίηση της προσομοίωσης βήμα προς βήμα</translation>
    </message>
    <message>
        <source>Activate step by step simulation</source>
        <translation>Ενεργοποίηση της προσομοίωσης βήμα προς βήμα</translation>
    </message>
</context>
<context>
    <name>DriftDisplay</name>
    <message>
        <source>%1 squares up</source>
        <translation>%1 τετράγωνα πάνω</translation>
    </message>
    <message>
        <source>%1 squares down</source>
        <translation>%1 τετράγωνα κάτω</translation>
    </message>
    <message>
        <source>%1 to the right</source>
        <translation>%1 προς τα δεξιά</translation>
    </message>
    <message>
        <source>%1 to the left</source>
        <translation>%1 προς τα αριστερά</translation>
    </message>
    <message>
        <source>net force</source>
        <translation>συνισταμένη δύναμη</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>nothing</source>
        <translation>τίποτα</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2</source>
        <translation>πρέπει να είναι ακέραιος αριθμός από %1 έως %2</translation>
    </message>
    <message>
        <source>, not %1</source>
        <translation>, όχι %1</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2, not %3</source>
        <translation>πρέπει να είναι αριθμός από %1 έως %2, όχι %3</translation>
    </message>
    <message>
        <source>must be true or false, not %1</source>
        <translation>πρέπει να είναι true ή false, όχι %1</translation>
    </message>
    <message>
        <source>must be one of %1, not %2</source>
        <translation>πρέπει να είναι ένα από τα %1, όχι %2</translation>
    </message>
    <message>
        <source>must be a list of 1 to %1 whole numbers from %2 to %3, in brackets [ ]</source>
        <translation>πρέπει να είναι λίστα με 1 έως %1 ακέραιους αριθμούς από %2 έως %3, μέσα σε αγκύλες [ ]</translation>
    </message>
    <message>
        <source>must be a group of fields in braces { }, not %1</source>
        <translation>πρέπει να είναι ομάδα πεδίων μέσα σε άγκιστρα { }, όχι %1</translation>
    </message>
    <message>
        <source>is no field of a Nimbulo experiment</source>
        <translation>δεν είναι πεδίο πειράματος του Nimbulo</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>λείπει</translation>
    </message>
    <message>
        <source>must be a page of the collision laboratory (unit 3, page 1 or 2), not unit %1, page %2</source>
        <translation>πρέπει να είναι σελίδα του εργαστηρίου κρούσεων (ενότητα 3, σελίδα 1 ή 2), όχι ενότητα %1, σελίδα %2</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2 (from %3 with drawing.downTo50K true)</source>
        <translation>πρέπει να είναι ακέραιος αριθμός από %1 έως %2 (από %3 με drawing.downTo50K true)</translation>
    </message>
    <message>
        <source>must be a whole number of hundredths, such as 0.1 or 0.25, not %1</source>
        <translation>πρέπει να είναι ακέραιος αριθμός εκατοστών, όπως 0.1 ή 0.25, όχι %1</translation>
    </message>
    <message>
        <source>The experiment was not opened: %1.</source>
        <translation>Το πείραμα δεν άνοιξε: %1.</translation>
    </message>
    <message>
        <source>The experiment was not opened: the field &quot;%1&quot; %2.</source>
        <translation>Το πείραμα δεν άνοιξε: το πεδίο «%1» %2.</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB, far too large for an experiment</source>
        <translation>το αρχείο είναι μεγαλύτερο από 1 MB, πολύ μεγάλο για πείραμα</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1 at character %2)</source>
        <translation>το αρχείο είναι κατεστραμμένο ή κομμένο (%1 στον χαρακτήρα %2)</translation>
    </message>
    <message>
        <source>the file holds no group of fields in braces { }</source>
        <translation>το αρχείο δεν περιέχει ομάδα πεδίων μέσα σε άγκιστρα { }</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;, not %2: this is no Nimbulo experiment</source>
        <translation>πρέπει να είναι &quot;%1&quot;, όχι %2: αυτό δεν είναι πείραμα του Nimbulo</translation>
    </message>
    <message>
        <source>is %1: the file was written by a newer Nimbulo, and this one reads experiments up to version %2</source>
        <translation>είναι %1: το αρχείο γράφτηκε από νεότερη έκδοση του Nimbulo, ενώ αυτή διαβάζει πειράματα έως την έκδοση %2</translation>
    </message>
    <message>
        <source>must be %1, the version of the experiments this program reads</source>
        <translation>πρέπει να είναι %1, η έκδοση των πειραμάτων που διαβάζει αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>is missing, and so is &quot;gas&quot;: the file holds no experiment</source>
        <translation>λείπει, όπως και το «gas»: το αρχείο δεν περιέχει πείραμα</translation>
    </message>
</context>
<context>
    <name>ExperimentFiles</name>
    <message>
        <source>Nimbulo experiments (*.%1)</source>
        <translation>Πειράματα Nimbulo (*.%1)</translation>
    </message>
    <message>
        <source>Open experiment</source>
        <translation>Άνοιγμα πειράματος</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Άνοιξε το %1</translation>
    </message>
    <message>
        <source>Save experiment</source>
        <translation>Αποθήκευση πειράματος</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Αποθηκεύτηκε το %1</translation>
    </message>
</context>
<context>
    <name>ExperimentMenu</name>
    <message>
        <source>&amp;Experiment</source>
        <translation>&amp;Πείραμα</translation>
    </message>
    <message>
        <source>&amp;Open experiment...</source>
        <translation>Ά&amp;νοιγμα πειράματος...</translation>
    </message>
    <message>
        <source>&amp;Save experiment...</source>
        <translation>&amp;Αποθήκευση πειράματος...</translation>
    </message>
    <message>
        <source>&amp;Print worksheet...</source>
        <translation>&amp;Εκτύπωση φύλλου εργασίας...</translation>
    </message>
    <message>
        <source>Worksheet as P&amp;DF...</source>
        <translation>Φύλλο εργασίας σε P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Ready set-ups</source>
        <translation>Έτοιμες &amp;διατάξεις</translation>
    </message>
    <message>
        <source>There is no experiment open yet: open the laboratory (unit 3 of the book, pages 1 and 2) or the Microscopic View, or choose one of the ready set-ups.</source>
        <translation>Δεν υπάρχει ακόμα ανοιχτό πείραμα: ανοίξτε το εργαστήριο (ενότητα 3 του βιβλίου, σελίδες 1 και 2) ή τη Μικροσκοπική Όψη, ή διαλέξτε μία από τις έτοιμες διατάξεις.</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Πείραμα</translation>
    </message>
    <message>
        <source>Ready set-up: %1</source>
        <translation>Έτοιμη διάταξη: %1</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>είναι φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>είναι σωλήνωση (pipe), όχι αρχείο</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>είναι συσκευή, όχι αρχείο</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>είναι υποδοχή (socket), όχι αρχείο</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>είναι σύνδεσμος προς αρχείο που δεν υπάρχει</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself</source>
        <translation>είναι σύνδεσμος που οδηγεί πίσω στον εαυτό του</translation>
    </message>
    <message>
        <source>the program may not read it</source>
        <translation>το πρόγραμμα δεν έχει άδεια να το διαβάσει</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
</context>
<context>
    <name>ForceChart</name>
    <message>
        <source>the last %1 s</source>
        <translation>τα τελευταία %1 s</translation>
    </message>
    <message>
        <source>now</source>
        <translation>τώρα</translation>
    </message>
</context>
<context>
    <name>ForceFormat</name>
    <message>
        <source>units</source>
        <translation>μονάδες</translation>
    </message>
    <message>
        <source>in %1 s, %2 hits</source>
        <translation>σε %1 s, %2 κρούσεις</translation>
    </message>
</context>
<context>
    <name>ForceMeasurement</name>
    <message>
        <source>T (K): &lt;Fleft&gt;, &lt;Fright&gt;, &lt;Ftop&gt;</source>
        <translation>T (K): &lt;Fαριστ&gt;, &lt;Fδεξ&gt;, &lt;Fπάνω&gt;</translation>
    </message>
    <message>
        <source>k (per K): %1</source>
        <translation>k (ανά K): %1</translation>
    </message>
    <message>
        <source>T (K),Fleft (%1),error of Fleft (%1),hits on the left,Fright (%1),error of Fright (%1),hits on the right,Ftop (%1),error of Ftop (%1),hits on the top,time at T (s)</source>
        <translation>T (K),Fαριστ (%1),σφάλμα της Fαριστ (%1),κρούσεις αριστερά,Fδεξ (%1),σφάλμα της Fδεξ (%1),κρούσεις δεξιά,Fπάνω (%1),σφάλμα της Fπάνω (%1),κρούσεις πάνω,χρόνος στη T (s)</translation>
    </message>
    <message>
        <source>k (%1 per K)</source>
        <translation>k (%1 ανά K)</translation>
    </message>
</context>
<context>
    <name>GlobDef</name>
    <message>
        <source>Are you sure you want to exit ?</source>
        <translation>Θέλετε σίγουρα να τερματίσετε το πρόγραμμα;</translation>
    </message>
    <message>
        <source>Sorry, feature not yet implemented</source>
        <translation>Λυπούμαστε, αυτή η λειτουργία δεν υπάρχει ακόμη</translation>
    </message>
    <message>
        <source>Accept parameter values and exit</source>
        <translation>Αποδοχή των τιμών και κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel changes and exit</source>
        <translation>Ακύρωση των αλλαγών και κλείσιμο</translation>
    </message>
    <message>
        <source>Default values for all parameters</source>
        <translation>Προεπιλεγμένες τιμές για όλες τις παραμέτρους</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Αρχή</translation>
    </message>
    <message>
        <source>Back to the page you read before (Alt+Left)</source>
        <translation>Πίσω στη σελίδα που διαβάσατε πριν (Alt+Αριστερό βέλος)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Ξανά εμπρός (Alt+Δεξί βέλος)</translation>
    </message>
    <message>
        <source>The guide&apos;s first page</source>
        <translation>Η πρώτη σελίδα του οδηγού</translation>
    </message>
</context>
<context>
    <name>HelpSearch</name>
    <message>
        <source>Unit %1, Page %2</source>
        <translation>Ενότητα %1, Σελίδα %2</translation>
    </message>
</context>
<context>
    <name>IntroductionControls</name>
    <message>
        <source>Finish</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Προσομοίωση</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Ενότητα:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Σελίδα:</translation>
    </message>
    <message>
        <source>Mass, velocity, momentum and kinetic energy before and after; select and copy</source>
        <translation>Μάζα, ταχύτητα, ορμή και κινητική ενέργεια πριν και μετά· επιλέξτε και αντιγράψτε</translation>
    </message>
    <message>
        <source>&amp;Replay:</source>
        <translation>&amp;Επανάληψη:</translation>
    </message>
    <message>
        <source>Move through the recorded run (arrow keys, Home, End)</source>
        <translation>Κίνηση μέσα στην καταγραμμένη προσομοίωση (βέλη, Home, End)</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Αποθήκευση &amp;δεδομένων…</translation>
    </message>
    <message>
        <source>Save the run, tick by tick, and the results table as CSV</source>
        <translation>Αποθήκευση της προσομοίωσης, βήμα προς βήμα, και του πίνακα αποτελεσμάτων σε CSV</translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation>Αποθήκευση ει&amp;κόνας…</translation>
    </message>
    <message>
        <source>Save the picture with its graphs as PNG</source>
        <translation>Αποθήκευση της εικόνας με τις γραφικές παραστάσεις της σε PNG</translation>
    </message>
    <message>
        <source>&amp;Open set-up…</source>
        <translation>Ά&amp;νοιγμα διάταξης…</translation>
    </message>
    <message>
        <source>Open an experiment saved as a file, or a ready set-up</source>
        <translation>Άνοιγμα πειράματος από αρχείο ή έτοιμης διάταξης</translation>
    </message>
    <message>
        <source>Save set-&amp;up…</source>
        <translation>Αποθήκευση δ&amp;ιάταξης…</translation>
    </message>
    <message>
        <source>Save this set-up of the laboratory as a file, to open it again</source>
        <translation>Αποθήκευση αυτής της διάταξης του εργαστηρίου σε αρχείο, για να ανοίξει ξανά</translation>
    </message>
    <message>
        <source>Print &amp;worksheet…</source>
        <translation>Εκτύπωση &amp;φύλλου…</translation>
    </message>
    <message>
        <source>Print a worksheet of this run for the pupils</source>
        <translation>Εκτύπωση φύλλου εργασίας αυτού του πειράματος για τους μαθητές</translation>
    </message>
    <message>
        <source>Worksheet as PD&amp;F…</source>
        <translation>Φύλλο σε PD&amp;F…</translation>
    </message>
    <message>
        <source>Save the worksheet of this run as a PDF</source>
        <translation>Αποθήκευση του φύλλου εργασίας αυτού του πειράματος ως PDF</translation>
    </message>
</context>
<context>
    <name>MDIMain</name>
    <message>
        <source>Introduction</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Macroscopic View</source>
        <translation>Μακροσκοπική Όψη</translation>
    </message>
    <message>
        <source>Microscopic View of Gas</source>
        <translation>Μικροσκοπική Όψη του αερίου</translation>
    </message>
    <message>
        <source>Phyludo - The Nimbulon (Nimbulo)</source>
        <translation>Phyludo - Το Νιμπουλόν (Nimbulo)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενα</translation>
    </message>
    <message>
        <source>Microscopic View</source>
        <translation>Μικροσκοπική Όψη</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Search for...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Πληροφορίες...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Επαναφορά</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Μετακίνηση</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Αλλαγή μεγέθους</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Ελα&amp;χιστοποίηση</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Μεγι&amp;στοποίηση</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Πάντα σε &amp;πρώτο πλάνο</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Μεγάλο</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Προβολέας</translation>
    </message>
    <message>
        <source>Simulation s&amp;peed</source>
        <translation>&amp;Ταχύτητα προσομοίωσης</translation>
    </message>
</context>
<context>
    <name>MeasurementPlot</name>
    <message>
        <source>size of the mean force (%1)</source>
        <translation>μέτρο της μέσης δύναμης (%1)</translation>
    </message>
    <message>
        <source>temperature (K)</source>
        <translation>θερμοκρασία (K)</translation>
    </message>
    <message>
        <source>left wall</source>
        <translation>αριστερό τοίχωμα</translation>
    </message>
    <message>
        <source>right wall</source>
        <translation>δεξί τοίχωμα</translation>
    </message>
    <message>
        <source>top wall</source>
        <translation>πάνω τοίχωμα</translation>
    </message>
    <message>
        <source>%1: k = %2 per K</source>
        <translation>%1: k = %2 ανά K</translation>
    </message>
</context>
<context>
    <name>MeasurementWorksheet</name>
    <message>
        <source>molecules&apos; mass m</source>
        <translation>μάζα των μορίων m</translation>
    </message>
    <message>
        <source>molecules&apos; radius R</source>
        <translation>ακτίνα των μορίων R</translation>
    </message>
    <message>
        <source>molecules in each sample</source>
        <translation>μόρια σε κάθε δείγμα</translation>
    </message>
    <message>
        <source>time step dt</source>
        <translation>χρονικό βήμα dt</translation>
    </message>
    <message>
        <source>perturbation</source>
        <translation>διαταραχή</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>off</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>simulated time at each temperature (s)</source>
        <translation>χρόνος προσομοίωσης σε κάθε θερμοκρασία (s)</translation>
    </message>
    <message>
        <source>&lt;Fleft&gt;</source>
        <translation>&lt;Fαριστ&gt;</translation>
    </message>
    <message>
        <source>&lt;Fright&gt;</source>
        <translation>&lt;Fδεξ&gt;</translation>
    </message>
    <message>
        <source>&lt;Ftop&gt;</source>
        <translation>&lt;Fπάνω&gt;</translation>
    </message>
    <message>
        <source>T (K)</source>
        <translation>T (K)</translation>
    </message>
    <message>
        <source>k (per K)</source>
        <translation>k (ανά K)</translation>
    </message>
    <message>
        <source>Does the force grow in proportion to the temperature in kelvin? Compare F(330 K) / F(290 K) with 330 / 290 = 1.14.</source>
        <translation>Μεγαλώνει η δύναμη ανάλογα με τη θερμοκρασία σε kelvin; Συγκρίνετε το F(330 K) / F(290 K) με το 330 / 290 = 1.14.</translation>
    </message>
    <message>
        <source>Why does a hotter gas push harder on the walls of its container?</source>
        <translation>Γιατί ένα θερμότερο αέριο σπρώχνει πιο δυνατά τα τοιχώματα του δοχείου του;</translation>
    </message>
    <message>
        <source>Worksheet: the force of a gas and its temperature</source>
        <translation>Φύλλο εργασίας: η δύναμη ενός αερίου και η θερμοκρασία του</translation>
    </message>
    <message>
        <source>The Microscopic View&apos;s measurement: the mean force of the gas on each wall, at each temperature</source>
        <translation>Η μέτρηση της Μικροσκοπικής Όψης: η μέση δύναμη του αερίου σε κάθε τοίχωμα, σε κάθε θερμοκρασία</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Τάξη:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>1. The gas</source>
        <translation>1. Το αέριο</translation>
    </message>
    <message>
        <source>2. Your prediction of each mean force (%1)</source>
        <translation>2. Η πρόβλεψή σας για κάθε μέση δύναμη (%1)</translation>
    </message>
    <message>
        <source>3. The measurement</source>
        <translation>3. Η μέτρηση</translation>
    </message>
    <message>
        <source>3. The measurement: copy it from the screen</source>
        <translation>3. Η μέτρηση: αντιγράψτε την από την οθόνη</translation>
    </message>
    <message>
        <source>4. Questions</source>
        <translation>4. Ερωτήσεις</translation>
    </message>
</context>
<context>
    <name>MediaClip</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The file is incomplete: it holds only %1 of its %2 bytes.</source>
        <translation>Το αρχείο είναι ελλιπές: περιέχει μόνο %1 από τα %2 byte του.</translation>
    </message>
    <message>
        <source>The file is not a video clip this player can show.</source>
        <translation>Το αρχείο δεν είναι βίντεο που μπορεί να δείξει αυτό το πρόγραμμα αναπαραγωγής.</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>Δεν επιτρέπεται η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>The file could not be reached.</source>
        <translation>Το αρχείο δεν ήταν προσβάσιμο.</translation>
    </message>
    <message>
        <source>The media player failed.</source>
        <translation>Το πρόγραμμα αναπαραγωγής απέτυχε.</translation>
    </message>
    <message>
        <source>Its pictures are %1×%2 pixels: there is nothing to show.</source>
        <translation>Οι εικόνες του έχουν μέγεθος %1×%2 pixel: δεν υπάρχει τίποτα να εμφανιστεί.</translation>
    </message>
    <message>
        <source>Its pictures are %1×%2 pixels; this window shows clips of at most %3×%3.</source>
        <translation>Οι εικόνες του έχουν μέγεθος %1×%2 pixel· αυτό το παράθυρο δείχνει βίντεο έως %3×%3.</translation>
    </message>
    <message>
        <source>Its pictures are %1×%2 pixels, too large for this computer&apos;s memory.</source>
        <translation>Οι εικόνες του έχουν μέγεθος %1×%2 pixel, πολύ μεγάλες για τη μνήμη αυτού του υπολογιστή.</translation>
    </message>
    <message>
        <source>Its pictures are stored in a form this window cannot show (%1).</source>
        <translation>Οι εικόνες του είναι αποθηκευμένες σε μορφή που αυτό το παράθυρο δεν μπορεί να δείξει (%1).</translation>
    </message>
    <message>
        <source>Its pictures cannot be read from the player.</source>
        <translation>Οι εικόνες του δεν μπορούν να διαβαστούν από το πρόγραμμα αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Its decoded pictures hold fewer bytes than their size of %1×%2 pixels needs.</source>
        <translation>Οι αποκωδικοποιημένες εικόνες του έχουν λιγότερα byte από όσα χρειάζεται το μέγεθός τους, %1×%2 pixel.</translation>
    </message>
    <message>
        <source>There is not enough memory for its pictures.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για τις εικόνες του.</translation>
    </message>
    <message>
        <source>The file is not a video clip this player can show: it holds no pictures.</source>
        <translation>Το αρχείο δεν είναι βίντεο που μπορεί να δείξει αυτό το πρόγραμμα αναπαραγωγής: δεν περιέχει εικόνες.</translation>
    </message>
    <message>
        <source>It yields no picture: it cannot be shown.</source>
        <translation>Δεν δίνει καμία εικόνα: δεν μπορεί να εμφανιστεί.</translation>
    </message>
    <message>
        <source>It holds uncompressed 24-bit pictures, which the media player on this system cannot show.</source>
        <translation>Περιέχει ασυμπίεστες εικόνες 24 bit, που το πρόγραμμα αναπαραγωγής αυτού του συστήματος δεν μπορεί να δείξει.</translation>
    </message>
    <message>
        <source>The clip file is incomplete: it holds %1 of its %2 bytes, so only its beginning plays.</source>
        <translation>Το αρχείο του βίντεο είναι ελλιπές: περιέχει %1 από τα %2 byte του, οπότε παίζει μόνο η αρχή του.</translation>
    </message>
    <message>
        <source>The clip
%1
cannot be played:
no media player is available on this system.</source>
        <translation>Το βίντεο
%1
δεν μπορεί να αναπαραχθεί:
δεν υπάρχει πρόγραμμα αναπαραγωγής σε αυτό το σύστημα.</translation>
    </message>
    <message>
        <source>The clip
%1
cannot be played:
%2</source>
        <translation>Το βίντεο
%1
δεν μπορεί να αναπαραχθεί:
%2</translation>
    </message>
</context>
<context>
    <name>MicroViewControls</name>
    <message>
        <source>Left Wall</source>
        <translation>Αριστερό τοίχωμα</translation>
    </message>
    <message>
        <source>Right Wall</source>
        <translation>Δεξί τοίχωμα</translation>
    </message>
    <message>
        <source>Top Wall</source>
        <translation>Πάνω τοίχωμα</translation>
    </message>
    <message>
        <source>Microscopic view of gas molecules&apos; movement</source>
        <translation>Μικροσκοπική εικόνα της κίνησης των μορίων του αερίου</translation>
    </message>
    <message>
        <source>Calculations of Totals</source>
        <translation>Συνολικοί υπολογισμοί</translation>
    </message>
    <message>
        <source>Left Wall Calculations</source>
        <translation>Υπολογισμοί αριστερού τοιχώματος</translation>
    </message>
    <message>
        <source>Top Wall Calculations</source>
        <translation>Υπολογισμοί πάνω τοιχώματος</translation>
    </message>
    <message>
        <source>Right Wall Calculations</source>
        <translation>Υπολογισμοί δεξιού τοιχώματος</translation>
    </message>
    <message>
        <source>Current value of force on left wall</source>
        <translation>Τρέχουσα τιμή της δύναμης στο αριστερό τοίχωμα</translation>
    </message>
    <message>
        <source>Current value of force on right wall</source>
        <translation>Τρέχουσα τιμή της δύναμης στο δεξί τοίχωμα</translation>
    </message>
    <message>
        <source>Mean value of force on left wall</source>
        <translation>Μέση τιμή της δύναμης στο αριστερό τοίχωμα</translation>
    </message>
    <message>
        <source>Mean value of force on right wall</source>
        <translation>Μέση τιμή της δύναμης στο δεξί τοίχωμα</translation>
    </message>
    <message>
        <source>Current value of force on top wall</source>
        <translation>Τρέχουσα τιμή της δύναμης στο πάνω τοίχωμα</translation>
    </message>
    <message>
        <source>Mean value of force on top wall</source>
        <translation>Μέση τιμή της δύναμης στο πάνω τοίχωμα</translation>
    </message>
    <message>
        <source>Mean value (in time) of horizontal force</source>
        <translation>Μέση τιμή (στον χρόνο) της οριζόντιας δύναμης</translation>
    </message>
    <message>
        <source>Mean value (in time) of vertical force</source>
        <translation>Μέση τιμή (στον χρόνο) της κατακόρυφης δύναμης</translation>
    </message>
    <message>
        <source>Molecules&apos; mass</source>
        <translation>Μάζα των μορίων</translation>
    </message>
    <message>
        <source>Molecules&apos; radius</source>
        <translation>Ακτίνα των μορίων</translation>
    </message>
    <message>
        <source>Temperature of sample (K)</source>
        <translation>Θερμοκρασία του δείγματος (K)</translation>
    </message>
    <message>
        <source>Time &quot;step&quot; of simulation</source>
        <translation>Χρονικό «βήμα» της προσομοίωσης</translation>
    </message>
    <message>
        <source># of columns of molecules</source>
        <translation>Πλήθος στηλών μορίων</translation>
    </message>
    <message>
        <source># of rows of molecules</source>
        <translation>Πλήθος σειρών μορίων</translation>
    </message>
    <message>
        <source>&quot;Compact&quot; molecules</source>
        <translation>«Συμπαγή» μόρια</translation>
    </message>
    <message>
        <source>Check to draw solid molecules</source>
        <translation>Επιλέξτε για να σχεδιάζονται γεμάτα μόρια</translation>
    </message>
    <message>
        <source>Random Draw  Color</source>
        <translation>Τυχαίο χρώμα</translation>
    </message>
    <message>
        <source>Check to draw molecules in random colors</source>
        <translation>Επιλέξτε για να σχεδιάζονται τα μόρια σε τυχαία χρώματα</translation>
    </message>
    <message>
        <source>Perturbation</source>
        <translation>Διαταραχή</translation>
    </message>
    <message>
        <source>Check to introduce perturbation in the molecules&apos; movement</source>
        <translation>Επιλέξτε για να προστεθεί διαταραχή στην κίνηση των μορίων</translation>
    </message>
    <message>
        <source>Track movement</source>
        <translation>Ίχνος κίνησης</translation>
    </message>
    <message>
        <source>Check to make molecules&apos; paths visible</source>
        <translation>Επιλέξτε για να φαίνονται οι τροχιές των μορίων</translation>
    </message>
    <message>
        <source>Observe Molecule</source>
        <translation>Παρατήρηση μορίου</translation>
    </message>
    <message>
        <source>Check to observe a single molecules of the sample</source>
        <translation>Επιλέξτε για να παρατηρήσετε ένα μόνο μόριο του δείγματος</translation>
    </message>
    <message>
        <source>Draw molecule distance</source>
        <translation>Απόσταση μορίου</translation>
    </message>
    <message>
        <source>Check to draw molecules&apos; current distance from lattice positions</source>
        <translation>Επιλέξτε για να σχεδιάζεται η τρέχουσα απόσταση των μορίων από τις θέσεις του πλέγματος</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Πλέγμα</translation>
    </message>
    <message>
        <source>Check to draw lattice grid</source>
        <translation>Επιλέξτε για να σχεδιάζεται το πλέγμα</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Προσομοίωση</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Μηδενισμός</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Πατήστε για έξοδο</translation>
    </message>
    <message>
        <source>Click to restart calculations of mean force values</source>
        <translation>Πατήστε για να αρχίσει από την αρχή ο υπολογισμός των μέσων τιμών της δύναμης</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>Ταχύτητα προσομοίωσης</translation>
    </message>
    <message>
        <source>Click to run the simulation slowly, to follow single molecules</source>
        <translation>Πατήστε για αργή προσομοίωση, ώστε να παρακολουθείτε μεμονωμένα μόρια</translation>
    </message>
    <message>
        <source>Click to run the simulation one step per picture shown</source>
        <translation>Πατήστε για ένα βήμα της προσομοίωσης σε κάθε εικόνα που εμφανίζεται</translation>
    </message>
    <message>
        <source>Click to run the simulation four times faster</source>
        <translation>Πατήστε για τετραπλάσια ταχύτητα προσομοίωσης</translation>
    </message>
    <message>
        <source>Click to run the simulation as fast as the computer can</source>
        <translation>Πατήστε για προσομοίωση όσο πιο γρήγορα μπορεί ο υπολογιστής</translation>
    </message>
    <message>
        <source>Macroscopic Movement</source>
        <translation>Μακροσκοπική κίνηση</translation>
    </message>
    <message>
        <source>Macroscopic view of Nimbulo&apos;s direction of movement</source>
        <translation>Μακροσκοπική εικόνα της κατεύθυνσης κίνησης του Nimbulo</translation>
    </message>
    <message>
        <source>Vertical force indicator</source>
        <translation>Δείκτης κατακόρυφης δύναμης</translation>
    </message>
    <message>
        <source>Horizontal force indicator</source>
        <translation>Δείκτης οριζόντιας δύναμης</translation>
    </message>
    <message>
        <source>Click to pause simulation</source>
        <translation>Πατήστε για παύση της προσομοίωσης</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Click to begin simulation</source>
        <translation>Πατήστε για έναρξη της προσομοίωσης</translation>
    </message>
    <message>
        <source>Force on the left wall in time: a spike for each hit, the mean and its error, the force kinetic theory predicts (dashed) and, on the right, the force now</source>
        <translation>Η δύναμη στο αριστερό τοίχωμα με τον χρόνο: μια αιχμή για κάθε κρούση, η μέση τιμή με το σφάλμα της, η δύναμη που προβλέπει η κινητική θεωρία (διακεκομμένη) και, δεξιά, η δύναμη τώρα</translation>
    </message>
    <message>
        <source>Force on the right wall in time: a spike for each hit, the mean and its error, the force kinetic theory predicts (dashed) and, on the right, the force now</source>
        <translation>Η δύναμη στο δεξί τοίχωμα με τον χρόνο: μια αιχμή για κάθε κρούση, η μέση τιμή με το σφάλμα της, η δύναμη που προβλέπει η κινητική θεωρία (διακεκομμένη) και, δεξιά, η δύναμη τώρα</translation>
    </message>
    <message>
        <source>Force on the top wall in time: a spike for each hit, the mean and its error and, on the right, the force now</source>
        <translation>Η δύναμη στο πάνω τοίχωμα με τον χρόνο: μια αιχμή για κάθε κρούση, η μέση τιμή με το σφάλμα της και, δεξιά, η δύναμη τώρα</translation>
    </message>
    <message>
        <source>Down to 50 K</source>
        <translation>Έως 50 K</translation>
    </message>
    <message>
        <source>Check to let the temperature go down to 50 K, below the boiling point (200 K) and the melting point (100 K)</source>
        <translation>Επίλεξε για να κατεβαίνει η θερμοκρασία έως 50 K, κάτω από το σημείο βρασμού (200 K) και το σημείο τήξης (100 K)</translation>
    </message>
    <message>
        <source>Measure...</source>
        <translation>Μέτρηση...</translation>
    </message>
    <message>
        <source>Click to measure the mean force on each wall at a list of temperatures</source>
        <translation>Πάτησε για να μετρήσεις τη μέση δύναμη σε κάθε τοίχωμα σε μια σειρά θερμοκρασιών</translation>
    </message>
    <message>
        <source>The net force on the balloon, and the way it has moved since the history was cleared</source>
        <translation>Η συνισταμένη δύναμη στο αερόστατο και η διαδρομή του από τότε που καθαρίστηκε το ιστορικό</translation>
    </message>
    <message>
        <source>&amp;Open set-up...</source>
        <translation>Ά&amp;νοιγμα διάταξης...</translation>
    </message>
    <message>
        <source>Click to open an experiment saved as a file, or a ready set-up</source>
        <translation>Πατήστε για να ανοίξετε πείραμα από αρχείο ή έτοιμη διάταξη</translation>
    </message>
    <message>
        <source>Save set-&amp;up...</source>
        <translation>Αποθήκευση δ&amp;ιάταξης...</translation>
    </message>
    <message>
        <source>Click to save these settings as a file, to open them again</source>
        <translation>Πατήστε για να αποθηκεύσετε αυτές τις ρυθμίσεις σε αρχείο, για να τις ανοίξετε ξανά</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Μέγεθος</translation>
    </message>
</context>
<context>
    <name>OptionsRows</name>
    <message>
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>Προεπιλογές</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>There is no picture named &quot;%1&quot;.</source>
        <translation>Δεν υπάρχει εικόνα με όνομα «%1».</translation>
    </message>
</context>
<context>
    <name>ParticleDemo</name>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>το αρχείο είναι κομμένο</translation>
    </message>
    <message>
        <source>it is %1×%2 pixels, larger than the %3×%3 the program shows</source>
        <translation>έχει μέγεθος %1×%2 pixel, μεγαλύτερο από τα %3×%3 που δείχνει το πρόγραμμα</translation>
    </message>
    <message>
        <source>it is not a picture the program can read</source>
        <translation>δεν είναι εικόνα που μπορεί να διαβάσει το πρόγραμμα</translation>
    </message>
    <message>
        <source>its picture data is damaged</source>
        <translation>τα δεδομένα της εικόνας είναι κατεστραμμένα</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown: %2. The demonstration runs on a plain background.</source>
        <translation>Η εικόνα «%1» δεν μπορεί να εμφανιστεί: %2. Η επίδειξη γίνεται σε απλό φόντο.</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>As designed</source>
        <translation>Όπως σχεδιάστηκε</translation>
    </message>
</context>
<context>
    <name>ReadySetUps</name>
    <message>
        <source>Equal masses, head-on</source>
        <translation>Ίσες μάζες, μετωπική κρούση</translation>
    </message>
    <message>
        <source>A heavy body hits a light one</source>
        <translation>Βαρύ σώμα χτυπά ελαφρύ</translation>
    </message>
    <message>
        <source>A light body hits a heavy one</source>
        <translation>Ελαφρύ σώμα χτυπά βαρύ</translation>
    </message>
    <message>
        <source>Plastic collision (e = 0)</source>
        <translation>Πλαστική κρούση (e = 0)</translation>
    </message>
    <message>
        <source>Partly elastic collision (e = 0.5)</source>
        <translation>Μερικώς ελαστική κρούση (e = 0.5)</translation>
    </message>
    <message>
        <source>Oblique collision at 30°</source>
        <translation>Πλάγια κρούση υπό γωνία 30°</translation>
    </message>
    <message>
        <source>Cold and hot gas (290 K and 330 K)</source>
        <translation>Κρύο και ζεστό αέριο (290 K και 330 K)</translation>
    </message>
    <message>
        <source>the ready set-up is missing from the program</source>
        <translation>η έτοιμη διάταξη λείπει από το πρόγραμμα</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: %2.</translation>
    </message>
    <message>
        <source>the data could not be written</source>
        <translation>τα δεδομένα δεν μπόρεσαν να γραφτούν</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>δεν μπορεί να γραφτεί τίποτα στον φάκελο</translation>
    </message>
    <message>
        <source>the folder was not found</source>
        <translation>ο φάκελος δεν βρέθηκε</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>το αρχείο δεν μπορεί να γραφτεί (%1)</translation>
    </message>
    <message>
        <source>the program may not change it</source>
        <translation>το πρόγραμμα δεν έχει άδεια να το αλλάξει</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Type a word and press Enter.</source>
        <translation>Γράψτε μια λέξη και πατήστε Enter.</translation>
    </message>
    <message>
        <source>No page of the guide or the book contains “%1”.</source>
        <translation>Καμία σελίδα του οδηγού ή του βιβλίου δεν περιέχει «%1».</translation>
    </message>
    <message>
        <source>Search the guide and the book</source>
        <translation>Αναζήτηση στον οδηγό και στο βιβλίο</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Λέξη:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Αναζήτηση</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Type a word, then press Enter</source>
        <translation>Γράψτε μια λέξη και πατήστε Enter</translation>
    </message>
    <message>
        <source>Double-click a page, or press Enter, to open it</source>
        <translation>Κάντε διπλό κλικ σε μια σελίδα ή πατήστε Enter για να ανοίξει</translation>
    </message>
</context>
<context>
    <name>SimulationSpeed</name>
    <message>
        <source>Slow</source>
        <translation>Αργή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορη</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Μέγιστη</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Read the book</source>
        <translation>Διαβάστε το βιβλίο</translation>
    </message>
    <message>
        <source>Watch the molecules</source>
        <translation>Δείτε τα μόρια</translation>
    </message>
    <message>
        <source>Watch the balloon fly</source>
        <translation>Δείτε το αερόστατο να πετά</translation>
    </message>
    <message>
        <source>Why does a hot-air balloon rise and drift?</source>
        <translation>Γιατί ένα αερόστατο ανεβαίνει και παρασύρεται;</translation>
    </message>
    <message>
        <source>Where to start</source>
        <translation>Από πού να ξεκινήσετε</translation>
    </message>
    <message>
        <source>Opens the user guide at its first page</source>
        <translation>Ανοίγει τον οδηγό χρήσης στην πρώτη του σελίδα</translation>
    </message>
</context>
<context>
    <name>WallForceStats</name>
    <message>
        <source>Fleft = %1</source>
        <translation>Fαριστ = %1</translation>
    </message>
    <message>
        <source>Fright = %1</source>
        <translation>Fδεξ = %1</translation>
    </message>
    <message>
        <source>Ftop = %1</source>
        <translation>Fπάνω = %1</translation>
    </message>
    <message>
        <source>&lt;Fleft&gt; = %1</source>
        <translation>&lt;Fαριστ&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Fright&gt; = %1</source>
        <translation>&lt;Fδεξ&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Ftop&gt; = %1</source>
        <translation>&lt;Fπάνω&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Fhorizontal&gt; = %1</source>
        <translation>&lt;Fοριζ&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Fvertical&gt; = %1</source>
        <translation>&lt;Fκατ&gt; = %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinting</name>
    <message>
        <source>Save the worksheet as PDF</source>
        <translation>Αποθήκευση του φύλλου εργασίας ως PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Έγγραφα PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Αποθηκεύτηκε το %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>Το φύλλο εργασίας δεν τυπώθηκε στον εκτυπωτή %1.</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Εκτύπωση φύλλου εργασίας</translation>
    </message>
    <message>
        <source>The worksheet went to the printer %1</source>
        <translation>Το φύλλο εργασίας στάλθηκε στον εκτυπωτή %1</translation>
    </message>
    <message>
        <source>No printer is set up: save the worksheet as PDF</source>
        <translation>Δεν υπάρχει εκτυπωτής: αποθηκεύστε το φύλλο εργασίας σε PDF</translation>
    </message>
</context>
<context>
    <name>frmCollisionOptions</name>
    <message>
        <source>Παράμετροι Ελαστικής Κρούσης</source>
        <translation>Παράμετροι ελαστικής κρούσης</translation>
    </message>
    <message>
        <source>Κατηγοριοποίηση Κρούσεων</source>
        <translation>Είδη κρούσεων</translation>
    </message>
    <message>
        <source>The Nimbulon - A Phyludic game</source>
        <translation>Το Νιμπουλόν - Ένα παιχνίδι Phyludo</translation>
    </message>
    <message>
        <source>Παράμετροι κρούσης</source>
        <translation>Παράμετροι κρούσης</translation>
    </message>
    <message>
        <source>Επιλογή Γραφικών Παραστάσεων</source>
        <translation>Επιλογή γραφικών παραστάσεων</translation>
    </message>
    <message>
        <source>Διακόπτες Απεικόνισης Διανυσμάτων</source>
        <translation>Διακόπτες εμφάνισης διανυσμάτων</translation>
    </message>
    <message>
        <source>Επιλογές Μαθηματικού Μοντέλου Δυνάμεων που αναπτύσσονται κατά την κρούση</source>
        <translation>Επιλογή του μαθηματικού μοντέλου των δυνάμεων που αναπτύσσονται κατά την κρούση</translation>
    </message>
    <message>
        <source>Επιλογές Χρωματικής Απεικόνισης</source>
        <translation>Επιλογή χρωμάτων</translation>
    </message>
    <message>
        <source>Έλεγχος γραφικής παράστασης μετατοπίσεων</source>
        <translation>Εμφάνιση της γραφικής παράστασης θέσης</translation>
    </message>
    <message>
        <source>Έλεγχος γραφικής παράστασης ταχυτήτων</source>
        <translation>Εμφάνιση της γραφικής παράστασης ταχύτητας</translation>
    </message>
    <message>
        <source>Έλεγχος γραφικής παράστασης δυνάμεων</source>
        <translation>Εμφάνιση της γραφικής παράστασης δύναμης</translation>
    </message>
    <message>
        <source>Διατήρηση αναλογίας αξόνων γραφικών παραστάσεων</source>
        <translation>Διατήρηση της αναλογίας των αξόνων στις γραφικές παραστάσεις</translation>
    </message>
    <message>
        <source>Έλεγχος απεικόνισης δυνάμεων</source>
        <translation>Εμφάνιση των διανυσμάτων της δύναμης</translation>
    </message>
    <message>
        <source>Έλεγχος απεικόνισης ταχυτήτων</source>
        <translation>Εμφάνιση των διανυσμάτων της ταχύτητας</translation>
    </message>
    <message>
        <source>Γραμμική προσέγγιση συναρτήσεων ταχύτητας/δύναμης</source>
        <translation>Γραμμική προσέγγιση της ταχύτητας και της δύναμης σε συνάρτηση με τον χρόνο</translation>
    </message>
    <message>
        <source>Συνέχεια Συνάρτησης Ταχύτητας</source>
        <translation>Ταχύτητα συνεχής συνάρτηση του χρόνου</translation>
    </message>
    <message>
        <source>Συνέχεια Συνάρτησης Ταχύτητας/Δύναμης</source>
        <translation>Ταχύτητα και δύναμη συνεχείς συναρτήσεις του χρόνου</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 1ου σώματος</source>
        <translation>Επιλογή χρώματος του 1ου σώματος</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 2ου σώματος</source>
        <translation>Επιλογή χρώματος του 2ου σώματος</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος διανυσμάτων ταχύτητας</source>
        <translation>Επιλογή χρώματος των διανυσμάτων της ταχύτητας</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος διανυσμάτων δύναμης</source>
        <translation>Επιλογή χρώματος των διανυσμάτων της δύναμης</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 1ου σώματος</source>
        <translation>Τρέχον χρώμα του 1ου σώματος</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 2ου σώματος</source>
        <translation>Τρέχον χρώμα του 2ου σώματος</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα διανυσμάτων ταχύτητας</source>
        <translation>Τρέχον χρώμα των διανυσμάτων της ταχύτητας</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα διανυσμάτων δύναμης</source>
        <translation>Τρέχον χρώμα των διανυσμάτων της δύναμης</translation>
    </message>
    <message>
        <source>Μάζα %1ου σώματος</source>
        <translation>Μάζα του %1ου σώματος</translation>
    </message>
    <message>
        <source>Ακτίνα %1ου σώματος</source>
        <translation>Ακτίνα του %1ου σώματος</translation>
    </message>
    <message>
        <source>Αρχική θέση (x-άξονας) %1ου σώματος</source>
        <translation>Αρχική θέση (άξονας x) του %1ου σώματος</translation>
    </message>
    <message>
        <source>Αρχική θέση (y-άξονας) %1ου σώματος</source>
        <translation>Αρχική θέση (άξονας y) του %1ου σώματος</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον x-άξονα</source>
        <translation>Ταχύτητα του %1ου σώματος στον άξονα x</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον y-άξονα</source>
        <translation>Ταχύτητα του %1ου σώματος στον άξονα y</translation>
    </message>
    <message>
        <source>Μάζα %1ου σώματος (σε kgr)</source>
        <translation>Μάζα του %1ου σώματος (σε kg)</translation>
    </message>
    <message>
        <source>Ακτίνα %1ου σώματος (σε m)</source>
        <translation>Ακτίνα του %1ου σώματος (σε m)</translation>
    </message>
    <message>
        <source>Αρχική θέση (x-άξονας) %1ου σώματος (σε m)</source>
        <translation>Αρχική θέση (άξονας x) του %1ου σώματος (σε m)</translation>
    </message>
    <message>
        <source>Αρχική θέση (y-άξονας) %1ου σώματος (σε m)</source>
        <translation>Αρχική θέση (άξονας y) του %1ου σώματος (σε m)</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον x-άξονα (σε m/sec)</source>
        <translation>Ταχύτητα του %1ου σώματος στον άξονα x (σε m/s)</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον y-άξονα (σε m/sec)</source>
        <translation>Ταχύτητα του %1ου σώματος στον άξονα y (σε m/s)</translation>
    </message>
    <message>
        <source>Εισαγωγή μάζας %1ου σώματος (0,%2]</source>
        <translation>Εισαγωγή της μάζας του %1ου σώματος (0,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή ακτίνας %1ου σώματος (0,%2]</source>
        <translation>Εισαγωγή της ακτίνας του %1ου σώματος (0,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή αρχικής θέσης (x-άξονας) %1ου σώματος [-%2,%2]</source>
        <translation>Εισαγωγή της αρχικής θέσης (άξονας x) του %1ου σώματος [-%2,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή αρχικής θέσης (y-άξονας) %1ου σώματος [-%2,%2]</source>
        <translation>Εισαγωγή της αρχικής θέσης (άξονας y) του %1ου σώματος [-%2,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή ταχύτητας %1ου σώματος στον x-άξονα [-%2,%2]</source>
        <translation>Εισαγωγή της ταχύτητας του %1ου σώματος στον άξονα x [-%2,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή ταχύτητας %1ου σώματος στον y-άξονα [-%2,%2]</source>
        <translation>Εισαγωγή της ταχύτητας του %1ου σώματος στον άξονα y [-%2,%2]</translation>
    </message>
    <message>
        <source>Συντελεστής αποκατάστασης e</source>
        <translation>Συντελεστής αποκατάστασης e</translation>
    </message>
    <message>
        <source>Εισαγωγή συντελεστή αποκατάστασης e [0,1]: 1 ελαστική, 0 πλαστική κρούση</source>
        <translation>Εισαγωγή του συντελεστή αποκατάστασης e [0,1]: 1 ελαστική, 0 πλαστική κρούση</translation>
    </message>
    <message>
        <source>Κεντρική κρούση: έτοιμη διάταξη</source>
        <translation>Κεντρική κρούση: έτοιμη διάταξη</translation>
    </message>
    <message>
        <source>Πλάγια κρούση: έτοιμη διάταξη</source>
        <translation>Πλάγια κρούση: έτοιμη διάταξη</translation>
    </message>
    <message>
        <source>Ελαστική κρούση (e=1)</source>
        <translation>Ελαστική κρούση (e=1)</translation>
    </message>
    <message>
        <source>Πλαστική κρούση (e=0)</source>
        <translation>Πλαστική κρούση (e=0)</translation>
    </message>
</context>
<context>
    <name>frmIdentify</name>
    <message>
        <source>The Phyludo Series</source>
        <translation>Η σειρά Phyludo</translation>
    </message>
    <message>
        <source>Physics through Play</source>
        <translation>Φυσική μέσα από το παιχνίδι</translation>
    </message>
    <message>
        <source>Nimbulon (Nimbulo)</source>
        <translation>Νιμπουλόν (Nimbulo)</translation>
    </message>
    <message>
        <source>Simulation Program</source>
        <translation>Πρόγραμμα προσομοίωσης</translation>
    </message>
    <message>
        <source>Why a Hot-Air Balloon Drifts</source>
        <translation>Γιατί παρασύρεται ένα αερόστατο</translation>
    </message>
    <message>
        <source>Nimbulo project</source>
        <translation>Ομάδα Nimbulo</translation>
    </message>
    <message>
        <source>Version 1.0 - 2025</source>
        <translation>Έκδοση 1.0 - 2025</translation>
    </message>
    <message>
        <source>For Pupils and Teachers</source>
        <translation>Για μαθητές και εκπαιδευτικούς</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Πληροφορίες...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
    <message>
        <source>Total physical memory: %1KB</source>
        <translation>Συνολική φυσική μνήμη: %1KB</translation>
    </message>
    <message>
        <source>Available physical memory: %1KB</source>
        <translation>Διαθέσιμη φυσική μνήμη: %1KB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Total physical memory: %1</source>
        <translation>Συνολική φυσική μνήμη: %1</translation>
    </message>
    <message>
        <source>Available physical memory: %1</source>
        <translation>Διαθέσιμη φυσική μνήμη: %1</translation>
    </message>
</context>
<context>
    <name>frmIntroduction</name>
    <message>
        <source>Introduction</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>The Nimbulon - A Phyludic game</source>
        <translation>Το Νιμπουλόν - Ένα παιχνίδι Phyludo</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Επεξήγηση</translation>
    </message>
    <message>
        <source>select unit</source>
        <translation>Επιλογή ενότητας</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>Επιλογή σελίδας</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Επιλογή ενότητας</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Επιλογή σελίδας</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <translation>Απεικόνιση</translation>
    </message>
    <message>
        <source>Results: mass, velocity, momentum and kinetic energy before and after the collision</source>
        <translation>Αποτελέσματα: μάζα, ταχύτητα, ορμή και κινητική ενέργεια πριν και μετά την κρούση</translation>
    </message>
    <message>
        <source>Replay the recorded run (arrow keys, Home, End)</source>
        <translation>Επανάληψη της καταγραμμένης προσομοίωσης (βέλη, Home, End)</translation>
    </message>
    <message>
        <source>Save the run and the results table as CSV</source>
        <translation>Αποθήκευση της προσομοίωσης και του πίνακα αποτελεσμάτων σε CSV</translation>
    </message>
    <message>
        <source>Save the picture with its graphs as PNG</source>
        <translation>Αποθήκευση της εικόνας με τις γραφικές παραστάσεις της σε PNG</translation>
    </message>
    <message>
        <source>Simulation Results</source>
        <translation>Αποτελέσματα προσομοίωσης</translation>
    </message>
    <message>
        <source>The worksheet shows a whole run: print it when the run has ended, or before it starts.</source>
        <translation>Το φύλλο εργασίας δείχνει ολόκληρο το πείραμα: τυπώστε το όταν τελειώσει η προσομοίωση ή πριν αρχίσει.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Φύλλο εργασίας</translation>
    </message>
</context>
<context>
    <name>frmLGOptions</name>
    <message>
        <source>Parameters of Gas Molecules</source>
        <translation>Παράμετροι μορίων αερίου</translation>
    </message>
    <message>
        <source># of rows</source>
        <translation>Σειρές</translation>
    </message>
    <message>
        <source># of columns</source>
        <translation>Στήλες</translation>
    </message>
    <message>
        <source>First kind:</source>
        <translation>1ο είδος:</translation>
    </message>
    <message>
        <source>Second kind:</source>
        <translation>2ο είδος:</translation>
    </message>
    <message>
        <source>Πλήθος σειρών μορίων</source>
        <translation>Πλήθος σειρών μορίων</translation>
    </message>
    <message>
        <source>Πλήθος στηλών μορίων</source>
        <translation>Πλήθος στηλών μορίων</translation>
    </message>
    <message>
        <source>Εισαγωγή πλήθους σειρών μορίων (1,%1]</source>
        <translation>Εισαγωγή του πλήθους σειρών μορίων (1,%1]</translation>
    </message>
    <message>
        <source>Εισαγωγή πλήθους στηλών μορίων (1,%1]</source>
        <translation>Εισαγωγή του πλήθους στηλών μορίων (1,%1]</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 1ης ομάδας μορίων</source>
        <translation>Επιλογή χρώματος του πρώτου είδους μορίων</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 2ης ομάδας μορίων</source>
        <translation>Επιλογή χρώματος του δεύτερου είδους μορίων</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 1ης ομάδας μορίων</source>
        <translation>Τρέχον χρώμα του πρώτου είδους μορίων</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 2ης ομάδας μορίων</source>
        <translation>Τρέχον χρώμα του δεύτερου είδους μορίων</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <translation>1 έως 6</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 έως 5</translation>
    </message>
</context>
<context>
    <name>frmMacroView</name>
    <message>
        <source>Macroscopic View</source>
        <translation>Μακροσκοπική Όψη</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>One frame back (Left arrow)</source>
        <translation>Ένα καρέ πίσω (αριστερό βέλος)</translation>
    </message>
    <message>
        <source>One frame forward (Right arrow)</source>
        <translation>Ένα καρέ μπροστά (δεξί βέλος)</translation>
    </message>
    <message>
        <source>Where the film is: drag to move through it</source>
        <translation>Πού βρίσκεται η ταινία: σύρτε το για να πάτε σε άλλο σημείο</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Συνεχώς</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>One frame back</source>
        <translation>Ένα καρέ πίσω</translation>
    </message>
    <message>
        <source>One frame forward</source>
        <translation>Ένα καρέ μπροστά</translation>
    </message>
    <message>
        <source>The film</source>
        <translation>Η ταινία</translation>
    </message>
    <message>
        <source>Position in the film</source>
        <translation>Θέση στην ταινία</translation>
    </message>
</context>
<context>
    <name>frmMeasure</name>
    <message>
        <source>Measure the force against the temperature</source>
        <translation>Μέτρηση της δύναμης σε σχέση με τη θερμοκρασία</translation>
    </message>
    <message>
        <source>Temperatures (K):</source>
        <translation>Θερμοκρασίες (K):</translation>
    </message>
    <message>
        <source>The temperatures to measure at, in kelvin, with commas between</source>
        <translation>Οι θερμοκρασίες της μέτρησης, σε κέλβιν, χωρισμένες με κόμματα</translation>
    </message>
    <message>
        <source>Simulated time at each (s):</source>
        <translation>Χρόνος προσομοίωσης στην καθεμία (s):</translation>
    </message>
    <message>
        <source>Seconds of simulated time the gas runs at each temperature</source>
        <translation>Δευτερόλεπτα χρόνου προσομοίωσης που κινείται το αέριο σε κάθε θερμοκρασία</translation>
    </message>
    <message>
        <source>The mean force on each wall against the temperature, with its error, and the best line through 0</source>
        <translation>Η μέση δύναμη σε κάθε τοίχωμα σε σχέση με τη θερμοκρασία, με το σφάλμα της, και η καλύτερη ευθεία που περνά από το 0</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Save table...</source>
        <translation>Αποθήκευση πίνακα...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Click to run the gas at each temperature and measure the forces</source>
        <translation>Πάτησε για να κινηθεί το αέριο σε κάθε θερμοκρασία και να μετρηθούν οι δυνάμεις</translation>
    </message>
    <message>
        <source>Click to stop the measurement, keeping the temperatures measured so far</source>
        <translation>Πάτησε για να σταματήσει η μέτρηση· οι θερμοκρασίες που μετρήθηκαν ως τώρα μένουν</translation>
    </message>
    <message>
        <source>Click to save the table as comma-separated values</source>
        <translation>Πάτησε για να αποθηκεύσεις τον πίνακα ως τιμές χωρισμένες με κόμμα</translation>
    </message>
    <message>
        <source>Click to close this window</source>
        <translation>Πάτησε για να κλείσεις αυτό το παράθυρο</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Measuring at %1 K...</source>
        <translation>Μέτρηση στους %1 K...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Αποθήκευση πίνακα</translation>
    </message>
    <message>
        <source>forces and temperatures.csv</source>
        <translation>δυνάμεις και θερμοκρασίες.csv</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Τιμές χωρισμένες με κόμμα (*.csv)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Αποθηκεύτηκε το %1</translation>
    </message>
    <message>
        <source>Print worksheet...</source>
        <translation>Εκτύπωση φύλλου...</translation>
    </message>
    <message>
        <source>Worksheet as PDF...</source>
        <translation>Φύλλο σε PDF...</translation>
    </message>
    <message>
        <source>Click to print a worksheet of the measurement for the pupils</source>
        <translation>Πατήστε για να τυπώσετε φύλλο εργασίας της μέτρησης για τους μαθητές</translation>
    </message>
    <message>
        <source>Click to save the worksheet of the measurement as a PDF</source>
        <translation>Πατήστε για να αποθηκεύσετε το φύλλο εργασίας της μέτρησης ως PDF</translation>
    </message>
</context>
<context>
    <name>frmMicroView</name>
    <message>
        <source>Microscopic View of Gas</source>
        <translation>Μικροσκοπική Όψη του αερίου</translation>
    </message>
</context>
</TS>
