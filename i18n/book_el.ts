<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>Book</name>
    <message>
        <source>Unit:%1 , Page:%2</source>
        <extracomment>The first line of a page: the unit and page numbers.</extracomment>
        <translation>Ενότητα:%1 , Σελίδα:%2</translation>
    </message>
    <message>
        <source>Why does a balloon drift?</source>
        <extracomment>Unit 1, page 1: the frame&apos;s caption.</extracomment>
        <translation>Γιατί παρασύρεται ένα αερόστατο;</translation>
    </message>
    <message>
        <source>A small hot-air balloon rises into the sky and drifts along. What makes it move?</source>
        <extracomment>Unit 1, page 1: a line of the text.</extracomment>
        <translation>Ένα μικρό αερόστατο θερμού αέρα ανεβαίνει στον ουρανό και παρασύρεται. Τι το κάνει να κινείται;</translation>
    </message>
    <message>
        <source>A burner heats the air inside the balloon. A litre of hot air weighs less than a litre of cold air, so the balloon floats up in the colder air around it, as a cork floats up in water.</source>
        <extracomment>Unit 1, page 1: a line of the text.</extracomment>
        <translation>Ένας καυστήρας θερμαίνει τον αέρα μέσα στο αερόστατο. Ένα λίτρο θερμού αέρα ζυγίζει λιγότερο από ένα λίτρο κρύου αέρα, γι&apos; αυτό το αερόστατο ανεβαίνει μέσα στον ψυχρότερο αέρα γύρω του, όπως ένας φελλός ανεβαίνει στο νερό.</translation>
    </message>
    <message>
        <source>To see why, this book starts very small: with the molecules of the air. They hit the walls of the balloon all the time. Their pushes, together with the balloon&apos;s weight, decide how it moves.</source>
        <extracomment>Unit 1, page 1: a line of the text.</extracomment>
        <translation>Για να δούμε γιατί, αυτό το βιβλίο ξεκινά από πολύ μικρά πράγματα: από τα μόρια του αέρα. Χτυπούν συνεχώς τα τοιχώματα του αερόστατου. Οι δυνάμεις που ασκούν, μαζί με το βάρος του αερόστατου, καθορίζουν πώς κινείται.</translation>
    </message>
    <message>
        <source>Forces on the balloon</source>
        <extracomment>Unit 1, page 2: the frame&apos;s caption.</extracomment>
        <translation>Οι δυνάμεις στο αερόστατο</translation>
    </message>
    <message>
        <source>A force is a push or a pull. It has a size, measured in newtons (N), and a direction, so we draw it as an arrow.</source>
        <extracomment>Unit 1, page 2: a line of the text.</extracomment>
        <translation>Δύναμη είναι ένα σπρώξιμο ή ένα τράβηγμα. Έχει μέτρο, που μετριέται σε νιούτον (N), και κατεύθυνση, γι&apos; αυτό τη σχεδιάζουμε ως βέλος.</translation>
    </message>
    <message>
        <source>Two forces act on the balloon: its weight pulls it down, and the air around it pushes it up. This upward push is called buoyancy.</source>
        <extracomment>Unit 1, page 2: a line of the text.</extracomment>
        <translation>Στο αερόστατο ασκούνται δύο δυνάμεις: το βάρος του το τραβά προς τα κάτω και ο αέρας γύρω του το σπρώχνει προς τα πάνω. Αυτή η δύναμη προς τα πάνω λέγεται άνωση.</translation>
    </message>
    <message>
        <source>Add the forces and you get the net force. When it is zero, a body stays still or keeps moving steadily in a straight line. When it is not, the body speeds up, slows down or turns. If the buoyancy is bigger than the weight, the net force points up and the balloon rises.</source>
        <extracomment>Unit 1, page 2: a line of the text.</extracomment>
        <translation>Πρόσθεσε τις δυνάμεις και θα βρεις τη συνισταμένη δύναμη. Όταν είναι μηδέν, ένα σώμα μένει ακίνητο ή συνεχίζει να κινείται με σταθερή ταχύτητα σε ευθεία γραμμή. Όταν δεν είναι μηδέν, το σώμα επιταχύνεται, επιβραδύνεται ή στρίβει. Αν η άνωση είναι μεγαλύτερη από το βάρος, η συνισταμένη δύναμη έχει φορά προς τα πάνω και το αερόστατο ανεβαίνει.</translation>
    </message>
    <message>
        <source>The three views</source>
        <extracomment>Unit 1, page 3: the frame&apos;s caption.</extracomment>
        <translation>Οι τρεις όψεις</translation>
    </message>
    <message>
        <source>The &quot;Contents&quot; menu opens the program&apos;s three views:</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>Το μενού «Περιεχόμενα» ανοίγει τις τρεις όψεις του προγράμματος:</translation>
    </message>
    <message>
        <source>&quot;Introduction&quot; is this book. Turn its pages with &quot;&lt;&quot; and &quot;&gt;&quot;, jump a unit with &quot;&lt;&lt;&quot; and &quot;&gt;&gt;&quot;, or type a unit and a page and press &quot;Go To&quot;.</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>Η «Εισαγωγή» είναι αυτό το βιβλίο. Γύρνα τις σελίδες του με τα «&lt;» και «&gt;», άλλαξε ενότητα με τα «&lt;&lt;» και «&gt;&gt;» ή γράψε μια ενότητα και μια σελίδα και πάτησε «Μετάβαση».</translation>
    </message>
    <message>
        <source>&quot;Microscopic View&quot; shows the gas inside the balloon, magnified, at three of its walls: the molecules moving and the forces they make.</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>Η «Μικροσκοπική Όψη» δείχνει σε μεγέθυνση το αέριο μέσα στο αερόστατο, σε τρία από τα τοιχώματά του: τα μόρια που κινούνται και τις δυνάμεις που ασκούν.</translation>
    </message>
    <message>
        <source>&quot;Macroscopic View&quot; plays a short film of the balloon in flight. On some pages &quot;Simulation&quot; starts an experiment or opens a view.</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>Η «Μακροσκοπική Όψη» παίζει μια σύντομη ταινία με το αερόστατο σε πτήση. Σε ορισμένες σελίδες το κουμπί «Προσομοίωση» ξεκινά ένα πείραμα ή ανοίγει μια όψη.</translation>
    </message>
    <message>
        <source>Everything is made of molecules</source>
        <extracomment>Unit 2, page 1: the frame&apos;s caption.</extracomment>
        <translation>Όλα αποτελούνται από μόρια</translation>
    </message>
    <message>
        <source>Air, water, your hand: everything is made of tiny particles: atoms, and molecules, which are groups of atoms. In this book we call them all molecules. They are far too small to see, even with an ordinary microscope. One drop of water holds about 1 700 000 000 000 000 000 000 of them.</source>
        <extracomment>Unit 2, page 1: a line of the text.</extracomment>
        <translation>Ο αέρας, το νερό, το χέρι σου: όλα αποτελούνται από μικροσκοπικά σωματίδια, τα άτομα, και τα μόρια, που είναι ομάδες ατόμων. Σε αυτό το βιβλίο τα λέμε όλα μόρια. Είναι πάρα πολύ μικρά για να τα δούμε, ακόμη και με ένα συνηθισμένο μικροσκόπιο. Μια σταγόνα νερού περιέχει περίπου 1 700 000 000 000 000 000 000 μόρια.</translation>
    </message>
    <message>
        <source>Molecules never stop moving. How they move, and how strongly they hold on to each other, decides whether a substance is a solid, a liquid or a gas. The next pages show all three.</source>
        <extracomment>Unit 2, page 1: a line of the text.</extracomment>
        <translation>Τα μόρια δεν σταματούν ποτέ να κινούνται. Το πώς κινούνται και πόσο ισχυρά συγκρατεί το ένα το άλλο καθορίζει αν μια ουσία είναι στερεή, υγρή ή αέρια. Οι επόμενες σελίδες δείχνουν και τις τρεις καταστάσεις.</translation>
    </message>
    <message>
        <source>A solid</source>
        <extracomment>Unit 2, page 2: the frame&apos;s caption.</extracomment>
        <translation>Ένα στερεό</translation>
    </message>
    <message>
        <source>In a solid the molecules are packed close together in a regular pattern, a lattice. Strong forces hold each molecule near its place, as if it were tied to its neighbours by springs.</source>
        <extracomment>Unit 2, page 2: a line of the text.</extracomment>
        <translation>Σε ένα στερεό τα μόρια είναι στριμωγμένα το ένα δίπλα στο άλλο σε μια κανονική διάταξη, ένα πλέγμα. Ισχυρές δυνάμεις κρατούν κάθε μόριο κοντά στη θέση του, σαν να ήταν δεμένο με ελατήρια στα γειτονικά του.</translation>
    </message>
    <message>
        <source>The molecules still move: each one vibrates back and forth about its place. Because no molecule leaves its place, a solid keeps its shape.</source>
        <extracomment>Unit 2, page 2: a line of the text.</extracomment>
        <translation>Τα μόρια εξακολουθούν να κινούνται: το καθένα ταλαντώνεται πέρα δώθε γύρω από τη θέση του. Επειδή κανένα μόριο δεν φεύγει από τη θέση του, ένα στερεό διατηρεί το σχήμα του.</translation>
    </message>
    <message>
        <source>Heat a solid and the vibrations grow. When they are large enough, the molecules break out of their places and the solid melts.</source>
        <extracomment>Unit 2, page 2: a line of the text.</extracomment>
        <translation>Αν θερμάνεις ένα στερεό, οι ταλαντώσεις μεγαλώνουν. Όταν γίνουν αρκετά μεγάλες, τα μόρια ξεφεύγουν από τις θέσεις τους και το στερεό λιώνει.</translation>
    </message>
    <message>
        <source>A liquid</source>
        <extracomment>Unit 2, page 3: the frame&apos;s caption.</extracomment>
        <translation>Ένα υγρό</translation>
    </message>
    <message>
        <source>In a liquid the molecules are still close together, touching their neighbours, but they are not held in fixed places. They slide and tumble past each other all the time.</source>
        <extracomment>Unit 2, page 3: a line of the text.</extracomment>
        <translation>Σε ένα υγρό τα μόρια είναι ακόμη κοντά το ένα στο άλλο και αγγίζουν τα γειτονικά τους, αλλά δεν συγκρατούνται σε σταθερές θέσεις. Γλιστρούν και κυλούν συνεχώς το ένα δίπλα στο άλλο.</translation>
    </message>
    <message>
        <source>So a liquid flows and takes the shape of its container, but it keeps its volume: a litre of water is a litre in any bottle.</source>
        <extracomment>Unit 2, page 3: a line of the text.</extracomment>
        <translation>Γι&apos; αυτό ένα υγρό ρέει και παίρνει το σχήμα του δοχείου του, αλλά διατηρεί τον όγκο του: ένα λίτρο νερό είναι ένα λίτρο σε οποιοδήποτε μπουκάλι.</translation>
    </message>
    <message>
        <source>At the surface the fastest molecules can escape into the air: the liquid evaporates.</source>
        <extracomment>Unit 2, page 3: a line of the text.</extracomment>
        <translation>Στην επιφάνεια τα πιο γρήγορα μόρια μπορούν να ξεφύγουν στον αέρα: το υγρό εξατμίζεται.</translation>
    </message>
    <message>
        <source>A gas</source>
        <extracomment>Unit 2, page 4: the frame&apos;s caption.</extracomment>
        <translation>Ένα αέριο</translation>
    </message>
    <message>
        <source>In a gas the molecules are far apart: the gap between neighbours is about ten times the size of a molecule. They fly freely in straight lines until they hit another molecule or a wall.</source>
        <extracomment>Unit 2, page 4: a line of the text.</extracomment>
        <translation>Σε ένα αέριο τα μόρια απέχουν πολύ μεταξύ τους: η απόσταση ανάμεσα σε γειτονικά μόρια είναι περίπου δέκα φορές το μέγεθος ενός μορίου. Κινούνται ελεύθερα σε ευθείες γραμμές, ώσπου να χτυπήσουν σε ένα άλλο μόριο ή σε ένα τοίχωμα.</translation>
    </message>
    <message>
        <source>A gas has no shape and no fixed volume: it spreads out to fill any container.</source>
        <extracomment>Unit 2, page 4: a line of the text.</extracomment>
        <translation>Ένα αέριο δεν έχει ούτε σχήμα ούτε σταθερό όγκο: απλώνεται και γεμίζει οποιοδήποτε δοχείο.</translation>
    </message>
    <message>
        <source>The molecules of the air are fast. At room temperature a typical one moves at about 500 metres per second, faster than a jet airliner.</source>
        <extracomment>Unit 2, page 4: a line of the text.</extracomment>
        <translation>Τα μόρια του αέρα είναι γρήγορα. Σε θερμοκρασία δωματίου ένα τυπικό μόριο κινείται με περίπου 500 μέτρα το δευτερόλεπτο, πιο γρήγορα από ένα αεριωθούμενο επιβατικό αεροπλάνο.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>Unit 2, page 5: the frame&apos;s caption.</extracomment>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>The molecules of a gas do not all move at the same speed: some are slow, some are fast. Temperature tells how fast they move on average. It is a measure of the mean kinetic energy (energy of motion) of the molecules.</source>
        <extracomment>Unit 2, page 5: a line of the text.</extracomment>
        <translation>Τα μόρια ενός αερίου δεν κινούνται όλα με την ίδια ταχύτητα: άλλα είναι αργά και άλλα γρήγορα. Η θερμοκρασία δείχνει πόσο γρήγορα κινούνται κατά μέσο όρο. Είναι ένα μέτρο της μέσης κινητικής ενέργειας (της ενέργειας κίνησης) των μορίων.</translation>
    </message>
    <message>
        <source>Heat a gas and its molecules move faster; cool it and they slow down.</source>
        <extracomment>Unit 2, page 5: a line of the text.</extracomment>
        <translation>Αν θερμάνεις ένα αέριο, τα μόριά του κινούνται πιο γρήγορα· αν το ψύξεις, επιβραδύνονται.</translation>
    </message>
    <message>
        <source>Scientists measure temperature in kelvin (K). 0 °C is 273 K, and a room at 20 °C is at 293 K. In a gas, and in the Microscopic View, the mean kinetic energy of the molecules is proportional to the temperature in kelvin.</source>
        <extracomment>Unit 2, page 5: a line of the text.</extracomment>
        <translation>Οι επιστήμονες μετρούν τη θερμοκρασία σε κέλβιν (K). Οι 0 °C αντιστοιχούν σε 273 K και ένα δωμάτιο στους 20 °C βρίσκεται στους 293 K. Σε ένα αέριο, και στη Μικροσκοπική Όψη, η μέση κινητική ενέργεια των μορίων είναι ανάλογη της θερμοκρασίας σε κέλβιν.</translation>
    </message>
    <message>
        <source>Mixing in a liquid</source>
        <extracomment>Unit 2, page 6: the frame&apos;s caption.</extracomment>
        <translation>Ανάμειξη σε υγρό</translation>
    </message>
    <message>
        <source>Here is a liquid with two kinds of molecules, kept apart by a partition.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Εδώ βλέπεις ένα υγρό με δύο είδη μορίων, που τα χωρίζει ένα διαχωριστικό.</translation>
    </message>
    <message>
        <source>Try it: press &quot;Simulation&quot; to set the molecules moving, then click the picture to lift the partition. &quot;Finish&quot; stops them.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Δοκίμασέ το: πάτησε «Προσομοίωση» για να αρχίσουν να κινούνται τα μόρια και μετά κάνε κλικ στην εικόνα για να σηκώσεις το διαχωριστικό. Το κουμπί «Τέλος» τα σταματά.</translation>
    </message>
    <message>
        <source>Watch the two colours slowly mix. Molecules spreading among each other by their own motion is called diffusion. In a liquid they are crowded: each one soon bumps into a neighbour and is knocked back.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Παρατήρησε πώς τα δύο χρώματα αναμειγνύονται σιγά σιγά. Όταν τα μόρια απλώνονται το ένα ανάμεσα στα άλλα με τη δική τους κίνηση, το φαινόμενο λέγεται διάχυση. Σε ένα υγρό είναι στριμωγμένα: το καθένα σύντομα συγκρούεται με ένα γειτονικό και αναπηδά προς τα πίσω.</translation>
    </message>
    <message>
        <source>&quot;Options&quot; sets how many molecules there are. Then compare with the gas on page 8.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Με το κουμπί «Επιλογές» ορίζεις πόσα μόρια υπάρχουν. Μετά σύγκρινε με το αέριο της σελίδας 8.</translation>
    </message>
    <message>
        <source>Collisions</source>
        <extracomment>Unit 2, page 7: the frame&apos;s caption.</extracomment>
        <translation>Κρούσεις</translation>
    </message>
    <message>
        <source>Moving molecules keep running into each other. In a collision two molecules push each other apart, and their motions change: speed, direction or both.</source>
        <extracomment>Unit 2, page 7: a line of the text.</extracomment>
        <translation>Τα μόρια που κινούνται συγκρούονται συνεχώς μεταξύ τους. Σε μια κρούση δύο μόρια σπρώχνουν το ένα το άλλο μακριά και οι κινήσεις τους αλλάζουν: αλλάζει το μέτρο της ταχύτητας, η κατεύθυνση ή και τα δύο.</translation>
    </message>
    <message>
        <source>In the air a molecule flies less than a ten-thousandth of a millimetre before it meets another one, and it has thousands of millions of collisions every second.</source>
        <extracomment>Unit 2, page 7: a line of the text.</extracomment>
        <translation>Στον αέρα ένα μόριο διανύει λιγότερο από ένα δεκάκις χιλιοστό του χιλιοστού πριν συναντήσει ένα άλλο και κάνει δισεκατομμύρια κρούσεις κάθε δευτερόλεπτο.</translation>
    </message>
    <message>
        <source>Molecules also hit the walls of their container and bounce back. Every hit gives the wall a tiny push. Units 3 and 4 show how these pushes add up.</source>
        <extracomment>Unit 2, page 7: a line of the text.</extracomment>
        <translation>Τα μόρια χτυπούν επίσης στα τοιχώματα του δοχείου τους και αναπηδούν. Κάθε χτύπημα δίνει στο τοίχωμα μια μικροσκοπική ώθηση. Οι ενότητες 3 και 4 δείχνουν πώς αθροίζονται αυτές οι ωθήσεις.</translation>
    </message>
    <message>
        <source>Mixing in a gas</source>
        <extracomment>Unit 2, page 8: the frame&apos;s caption.</extracomment>
        <translation>Ανάμειξη σε αέριο</translation>
    </message>
    <message>
        <source>Here is a gas with two kinds of molecules, kept apart by a partition.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Εδώ βλέπεις ένα αέριο με δύο είδη μορίων, που τα χωρίζει ένα διαχωριστικό.</translation>
    </message>
    <message>
        <source>Try it: press &quot;Simulation&quot;, then click the picture to lift the partition. &quot;Finish&quot; stops the molecules.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Δοκίμασέ το: πάτησε «Προσομοίωση» και μετά κάνε κλικ στην εικόνα για να σηκώσεις το διαχωριστικό. Το κουμπί «Τέλος» σταματά τα μόρια.</translation>
    </message>
    <message>
        <source>Notice that the gas mixes faster than the liquid on page 6. Its molecules are far apart, so each one flies a longer way before it hits another.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Πρόσεξε ότι το αέριο αναμειγνύεται πιο γρήγορα από το υγρό της σελίδας 6. Τα μόριά του απέχουν πολύ μεταξύ τους, γι&apos; αυτό το καθένα διανύει μεγαλύτερη απόσταση πριν χτυπήσει σε άλλο.</translation>
    </message>
    <message>
        <source>In real life the difference is even bigger: molecules spread through still air about ten thousand times faster than through water.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Στην πραγματικότητα η διαφορά είναι ακόμη μεγαλύτερη: τα μόρια διαχέονται στον ακίνητο αέρα περίπου δέκα χιλιάδες φορές πιο γρήγορα από ό,τι στο νερό.</translation>
    </message>
    <message>
        <source>Collision Forms (view from above)</source>
        <extracomment>Unit 3, page 1: the frame&apos;s caption.</extracomment>
        <translation>Είδη κρούσεων (κάτοψη)</translation>
    </message>
    <message>
        <source>Collisions are observed frequently in nature in every scale of observation. A collision can only macroscopically be described as a contact of bodies. In reality, repulsive forces cause a decrease/increase in veloctities of colliding bodies  and change their trajectories.</source>
        <extracomment>Unit 3, page 1: a line of the text.</extracomment>
        <translation>Οι κρούσεις είναι συχνό φαινόμενο στη φύση, σε κάθε κλίμακα παρατήρησης. Μόνο μακροσκοπικά μπορεί μια κρούση να περιγραφεί ως επαφή σωμάτων. Στην πραγματικότητα, απωστικές δυνάμεις μειώνουν ή αυξάνουν τις ταχύτητες των σωμάτων που συγκρούονται και αλλάζουν τις τροχιές τους.</translation>
    </message>
    <message>
        <source>In every collision the momentum is conserved, since this phenomenon is governed by internal forces. If, additionaly, kinetic energy is also conserved, then we have an elastic collision. If, after colliding, bodies stick together then we refer to a plastic collision. In this case kinetic energy is NOT conserved.Of course there is the semi-elastic (or semi-plastic) collision, during which the bodies do not stick together, but the system&apos;s kinetic energy is not conserved.</source>
        <extracomment>Unit 3, page 1: a line of the text.</extracomment>
        <translation>Σε κάθε κρούση η ορμή διατηρείται, αφού το φαινόμενο οφείλεται σε εσωτερικές δυνάμεις. Αν, επιπλέον, διατηρείται και η κινητική ενέργεια, τότε η κρούση είναι ελαστική. Αν τα σώματα μετά την κρούση κολλήσουν μεταξύ τους, τότε μιλάμε για πλαστική κρούση. Σε αυτή την περίπτωση η κινητική ενέργεια ΔΕΝ διατηρείται. Υπάρχει βέβαια και η μερικώς ελαστική (ή ανελαστική) κρούση, κατά την οποία τα σώματα δεν κολλούν μεταξύ τους, αλλά η κινητική ενέργεια του συστήματος δεν διατηρείται.</translation>
    </message>
    <message>
        <source>Experiment (Side view) / Graphs</source>
        <extracomment>Unit 3, page 2: the frame&apos;s caption.</extracomment>
        <translation>Πείραμα (πλάγια όψη) / Γραφικές παραστάσεις</translation>
    </message>
    <message>
        <source>In what follows we will experiment with the elastic collision, during which both the momentum and the kinetic energy of the system are conserved. By using these two principles we may derive appropriate equations in order to calculate the velocities after the collision. Specifically, these equations are:</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>Στη συνέχεια θα πειραματιστούμε με την ελαστική κρούση, κατά την οποία διατηρούνται τόσο η ορμή όσο και η κινητική ενέργεια του συστήματος. Με αυτές τις δύο αρχές μπορούμε να καταλήξουμε στις κατάλληλες εξισώσεις για να υπολογίσουμε τις ταχύτητες μετά την κρούση. Συγκεκριμένα, οι εξισώσεις αυτές είναι:</translation>
    </message>
    <message>
        <source>V1=(2m2υ2+υ1(m1-m2))/mtot and</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>V1=(2m2υ2+υ1(m1-m2))/mtot και</translation>
    </message>
    <message>
        <source>V2=(2m1υ1+υ2(m2-m1))/mtot</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>V2=(2m1υ1+υ2(m2-m1))/mtot</translation>
    </message>
    <message>
        <source>where mtot=m1+m2</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>όπου mtot=m1+m2</translation>
    </message>
    <message>
        <source>Momentum and impulse</source>
        <extracomment>Unit 3, page 3: the frame&apos;s caption.</extracomment>
        <translation>Ορμή και ώθηση</translation>
    </message>
    <message>
        <source>Momentum is mass times velocity, p = m·v, and like velocity it has a direction. A force F acting for a time Δt changes it by the impulse F·Δt: F·Δt = Δp.</source>
        <extracomment>Unit 3, page 3: a line of the text.</extracomment>
        <translation>Ορμή είναι η μάζα επί την ταχύτητα, p = m·v, και, όπως η ταχύτητα, έχει κατεύθυνση. Μια δύναμη F που ασκείται για χρόνο Δt τη μεταβάλλει κατά την ώθηση F·Δt: F·Δt = Δp.</translation>
    </message>
    <message>
        <source>A molecule hits a wall straight on at speed v and bounces back at the same speed: its momentum goes from m·v to −m·v, so Δp = −2·m·v. The wall gave it that impulse, so by Newton&apos;s third law the molecule gives the wall an equal impulse the other way.</source>
        <extracomment>Unit 3, page 3: a line of the text.</extracomment>
        <translation>Ένα μόριο χτυπά κάθετα σε ένα τοίχωμα με ταχύτητα v και αναπηδά προς τα πίσω με ταχύτητα ίδιου μέτρου: η ορμή του από m·v γίνεται −m·v, άρα Δp = −2·m·v. Αυτή την ώθηση του την έδωσε το τοίχωμα, οπότε, σύμφωνα με τον τρίτο νόμο του Νεύτωνα, το μόριο δίνει στο τοίχωμα ίση ώθηση αντίθετης φοράς.</translation>
    </message>
    <message>
        <source>One impulse is tiny, but the air hits each square centimetre of a wall about 3 × 10²³ times a second (a 3 with 23 zeros). So many impulses act as one steady push.</source>
        <extracomment>Unit 3, page 3: a line of the text.</extracomment>
        <translation>Μία ώθηση είναι ελάχιστη, όμως ο αέρας χτυπά κάθε τετραγωνικό εκατοστό ενός τοιχώματος περίπου 3 × 10²³ φορές το δευτερόλεπτο (ένα 3 με 23 μηδενικά). Τόσες πολλές ωθήσεις δρουν σαν μια σταθερή δύναμη.</translation>
    </message>
    <message>
        <source>From impacts to pressure</source>
        <extracomment>Unit 4, page 1: the frame&apos;s caption.</extracomment>
        <translation>Από τις κρούσεις στην πίεση</translation>
    </message>
    <message>
        <source>Add up all the impulses that a wall receives in a time t and divide by t: that is the mean force on the wall. More hits per second, or harder hits, make a bigger force.</source>
        <extracomment>Unit 4, page 1: a line of the text.</extracomment>
        <translation>Πρόσθεσε όλες τις ωθήσεις που δέχεται ένα τοίχωμα σε χρόνο t και διαίρεσε με t: αυτή είναι η μέση δύναμη στο τοίχωμα. Περισσότερα χτυπήματα το δευτερόλεπτο ή πιο δυνατά χτυπήματα δίνουν μεγαλύτερη δύναμη.</translation>
    </message>
    <message>
        <source>A bigger wall gets more hits, so we often give the force on each square metre: the pressure. Pressure = force / area, measured in pascals (1 Pa = 1 N/m²).</source>
        <extracomment>Unit 4, page 1: a line of the text.</extracomment>
        <translation>Ένα μεγαλύτερο τοίχωμα δέχεται περισσότερα χτυπήματα, γι&apos; αυτό συχνά δίνουμε τη δύναμη σε κάθε τετραγωνικό μέτρο: την πίεση. Πίεση = δύναμη / εμβαδόν, και μετριέται σε πασκάλ (1 Pa = 1 N/m²).</translation>
    </message>
    <message>
        <source>The air presses on everything with about 100 000 Pa. On your thumbnail that is a force of about 10 N, the weight of a 1 kg bag of sugar. You do not feel it, because your body pushes back from inside just as hard.</source>
        <extracomment>Unit 4, page 1: a line of the text.</extracomment>
        <translation>Ο αέρας πιέζει τα πάντα με περίπου 100 000 Pa. Στο νύχι του αντίχειρά σου αυτό σημαίνει δύναμη περίπου 10 N, όσο το βάρος μιας σακούλας ζάχαρη του 1 kg. Δεν το νιώθεις, γιατί το σώμα σου σπρώχνει από μέσα προς τα έξω εξίσου δυνατά.</translation>
    </message>
    <message>
        <source>Three walls of the balloon</source>
        <extracomment>Unit 4, page 2: the frame&apos;s caption.</extracomment>
        <translation>Τρία τοιχώματα του αερόστατου</translation>
    </message>
    <message>
        <source>The Microscopic View looks through three magnifying glasses at the gas inside the balloon: at its left wall, its right wall and its top.</source>
        <extracomment>Unit 4, page 2: a line of the text.</extracomment>
        <translation>Η Μικροσκοπική Όψη κοιτάζει με τρεις μεγεθυντικούς φακούς το αέριο μέσα στο αερόστατο: στο αριστερό του τοίχωμα, στο δεξί και στην κορυφή του.</translation>
    </message>
    <message>
        <source>In each glass the molecules fly, collide and bounce off the wall. At every hit the program adds the impulse to that wall&apos;s total and works out the force on the wall; a chart under each glass draws it.</source>
        <extracomment>Unit 4, page 2: a line of the text.</extracomment>
        <translation>Σε κάθε φακό τα μόρια πετούν, συγκρούονται και αναπηδούν στο τοίχωμα. Σε κάθε κρούση το πρόγραμμα προσθέτει την ώθηση στο σύνολο του τοιχώματος και υπολογίζει τη δύναμη που δέχεται· ένα διάγραμμα κάτω από κάθε φακό τη σχεδιάζει.</translation>
    </message>
    <message>
        <source>Press &quot;Simulation&quot; on this page to open the Microscopic View, then press &quot;Simulate&quot; there. Its scroll bars set the molecules&apos; mass, size, number and temperature.</source>
        <extracomment>Unit 4, page 2: a line of the text.</extracomment>
        <translation>Πάτησε «Προσομοίωση» σε αυτή τη σελίδα για να ανοίξεις τη Μικροσκοπική Όψη και μετά πάτησε εκεί «Προσομοίωση». Εκεί, με τις γραμμές κύλισης, ορίζεις τη μάζα, το μέγεθος, το πλήθος και τη θερμοκρασία των μορίων.</translation>
    </message>
    <message>
        <source>Hotter gas pushes harder</source>
        <extracomment>Unit 4, page 3: the frame&apos;s caption.</extracomment>
        <translation>Το θερμότερο αέριο σπρώχνει πιο δυνατά</translation>
    </message>
    <message>
        <source>When a gas is heated its molecules move faster. Each one hits the wall harder and more often, so the force on the wall, and the pressure, grow.</source>
        <extracomment>Unit 4, page 3: a line of the text.</extracomment>
        <translation>Όταν ένα αέριο θερμαίνεται, τα μόριά του κινούνται πιο γρήγορα. Το καθένα χτυπά το τοίχωμα πιο δυνατά και πιο συχνά, έτσι η δύναμη στο τοίχωμα, και η πίεση, μεγαλώνουν.</translation>
    </message>
    <message>
        <source>If the gas cannot expand, its pressure is proportional to its temperature in kelvin: from 290 K to 330 K it rises by about an eighth (330 / 290 = 1.14). Try it: &quot;Simulation&quot; opens the Microscopic View; its &quot;Measure...&quot; finds the left wall&apos;s force grow from about 114 to 131 units, ± 2.</source>
        <extracomment>Unit 4, page 3: a line of the text.</extracomment>
        <translation>Αν το αέριο δεν μπορεί να διασταλεί, η πίεσή του είναι ανάλογη της θερμοκρασίας του σε κέλβιν: από 290 K σε 330 K αυξάνεται περίπου κατά ένα όγδοο (330 / 290 = 1.14). Δοκίμασέ το: η «Προσομοίωση» ανοίγει τη Μικροσκοπική Όψη· η «Μέτρηση...» της βρίσκει τη δύναμη στο αριστερό τοίχωμα να μεγαλώνει από περίπου 114 σε 131 μονάδες, ± 2.</translation>
    </message>
    <message>
        <source>A real balloon is open at the bottom, so heating pushes some air out. Fewer, faster molecules stay inside: the hot air is less dense than the air around.</source>
        <extracomment>Unit 4, page 3: a line of the text.</extracomment>
        <translation>Ένα πραγματικό αερόστατο είναι ανοιχτό από κάτω, έτσι η θέρμανση διώχνει λίγο αέρα έξω. Μέσα μένουν λιγότερα, αλλά πιο γρήγορα μόρια: ο θερμός αέρας έχει μικρότερη πυκνότητα από τον αέρα γύρω του.</translation>
    </message>
    <message>
        <source>Reading the Microscopic View</source>
        <extracomment>Unit 4, page 4: the frame&apos;s caption.</extracomment>
        <translation>Πώς διαβάζουμε τη Μικροσκοπική Όψη</translation>
    </message>
    <message>
        <source>&quot;Simulation&quot; opens the Microscopic View. There each wall shows its force now (&quot;Fleft&quot;, the hits of about the last second) and its mean (&quot;&lt;Fleft&gt;&quot;), ± how far it may be from the true mean. Forces are in &quot;units&quot;: a hit at speed υ gives an impulse 2·υ. &quot;Clear history&quot; starts the means again.</source>
        <extracomment>Unit 4, page 4: a line of the text.</extracomment>
        <translation>Το κουμπί «Προσομοίωση» ανοίγει τη Μικροσκοπική Όψη. Εκεί κάθε τοίχωμα δείχνει τη δύναμή του τώρα («Fαριστ», οι κρούσεις του τελευταίου δευτερολέπτου περίπου) και τη μέση τιμή της («&lt;Fαριστ&gt;»), ± πόσο μπορεί να απέχει από την αληθινή. Οι δυνάμεις είναι σε «μονάδες»: κρούση με ταχύτητα υ δίνει ώθηση 2·υ. Ο «Μηδενισμός» ξεκινά πάλι τις μέσες τιμές.</translation>
    </message>
    <message>
        <source>&quot;&lt;Fhorizontal&gt;&quot; adds the left and right walls, &quot;&lt;Fvertical&gt;&quot; is the top; left and up count as negative. The red bars and arrow show these totals; the grid behind the small balloon moves the way the net force points.</source>
        <extracomment>Unit 4, page 4: a line of the text.</extracomment>
        <translation>Η «&lt;Fοριζ&gt;» αθροίζει το αριστερό και το δεξί τοίχωμα, η «&lt;Fκατ&gt;» είναι η κορυφή· αριστερά και πάνω μετρούν αρνητικά. Οι κόκκινες μπάρες και το βέλος δείχνουν αυτά τα σύνολα· το πλέγμα πίσω από το μικρό αερόστατο κινείται προς τη φορά της συνισταμένης δύναμης.</translation>
    </message>
    <message>
        <source>Why the balloon drifts</source>
        <extracomment>Unit 5, page 1: the frame&apos;s caption.</extracomment>
        <translation>Γιατί παρασύρεται το αερόστατο</translation>
    </message>
    <message>
        <source>The balloon&apos;s weight and the pushes on it add up to one net force (page 2 of unit 1). &quot;Simulation&quot; opens the Microscopic View.</source>
        <extracomment>Unit 5, page 1: a line of the text.</extracomment>
        <translation>Το βάρος του αερόστατου και οι δυνάμεις που ασκούνται πάνω του δίνουν μία συνισταμένη δύναμη (σελίδα 2 της ενότητας 1). Το κουμπί «Προσομοίωση» ανοίγει τη Μικροσκοπική Όψη.</translation>
    </message>
    <message>
        <source>Sideways, the gas inside pushes the left and right walls equally on average. In the view, with few molecules, they never cancel exactly and the net force keeps changing, within its ± of 0. A real balloon has so many molecules that this is too small to see; it drifts with the wind.</source>
        <extracomment>Unit 5, page 1: a line of the text.</extracomment>
        <translation>Στα πλάγια, το αέριο μέσα σπρώχνει κατά μέσο όρο εξίσου το αριστερό και το δεξί τοίχωμα. Στην όψη, με λίγα μόρια, οι ωθήσεις δεν αλληλοαναιρούνται ποτέ ακριβώς και η συνισταμένη δύναμη αλλάζει συνεχώς, μέσα στο ± της γύρω από το 0. Ένα πραγματικό αερόστατο έχει τόσα πολλά μόρια ώστε αυτό είναι πολύ μικρό για να φανεί· παρασύρεται από τον άνεμο.</translation>
    </message>
    <message>
        <source>Upwards, the hot gas inside pushes on the top a little harder than the cold air outside pushes down on it. If this lift is more than the weight of envelope and basket, the balloon rises.</source>
        <extracomment>Unit 5, page 1: a line of the text.</extracomment>
        <translation>Προς τα πάνω, το θερμό αέριο μέσα σπρώχνει την κορυφή λίγο πιο δυνατά απ&apos; όσο ο κρύος αέρας έξω τη σπρώχνει προς τα κάτω. Αν αυτή η ανυψωτική δύναμη είναι μεγαλύτερη από το βάρος του περιβλήματος και του καλαθιού, το αερόστατο ανεβαίνει.</translation>
    </message>
    <message>
        <source>The balloon in flight</source>
        <extracomment>Unit 5, page 2: the frame&apos;s caption.</extracomment>
        <translation>Το αερόστατο σε πτήση</translation>
    </message>
    <message>
        <source>Press &quot;Simulation&quot; to open the Macroscopic View, then &quot;Play&quot;: the burner heats the air, and the balloon lifts off, climbs and drifts.</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>Πάτησε «Προσομοίωση» για να ανοίξεις τη Μακροσκοπική Όψη και μετά «Προβολή»: ο καυστήρας θερμαίνει τον αέρα και το αερόστατο απογειώνεται, ανεβαίνει και παρασύρεται.</translation>
    </message>
    <message>
        <source>Questions to think about (answers on the next page):</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>Ερωτήσεις για σκέψη (οι απαντήσεις είναι στην επόμενη σελίδα):</translation>
    </message>
    <message>
        <source>1. Why does a gas push on the walls of its container?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>1. Γιατί ένα αέριο σπρώχνει τα τοιχώματα του δοχείου του;</translation>
    </message>
    <message>
        <source>2. Why does a hotter gas push harder?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>2. Γιατί ένα θερμότερο αέριο σπρώχνει πιο δυνατά;</translation>
    </message>
    <message>
        <source>3. Heating hardly changes the pressure inside the open balloon. Why does it rise?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>3. Η θέρμανση σχεδόν δεν αλλάζει την πίεση μέσα στο ανοιχτό αερόστατο. Γιατί τότε ανεβαίνει;</translation>
    </message>
    <message>
        <source>4. Why do the pushes on the left and right walls not cancel at every moment in the Microscopic View?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>4. Γιατί στη Μικροσκοπική Όψη οι δυνάμεις στο αριστερό και στο δεξί τοίχωμα δεν αλληλοαναιρούνται σε κάθε στιγμή;</translation>
    </message>
    <message>
        <source>5. Why do molecules mix faster in a gas than in a liquid?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>5. Γιατί τα μόρια αναμειγνύονται πιο γρήγορα σε ένα αέριο παρά σε ένα υγρό;</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Unit 5, page 3: the frame&apos;s caption.</extracomment>
        <translation>Απαντήσεις</translation>
    </message>
    <message>
        <source>1. At every hit the wall gives a molecule an impulse and gets an equal, opposite one. Countless impulses act as a steady force.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>1. Σε κάθε χτύπημα το τοίχωμα δίνει στο μόριο μια ώθηση και δέχεται μια ίση και αντίθετη. Αμέτρητες ωθήσεις δρουν σαν μια σταθερή δύναμη.</translation>
    </message>
    <message>
        <source>2. Its molecules are faster: they hit harder and more often.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>2. Τα μόριά του είναι πιο γρήγορα: χτυπούν πιο δυνατά και πιο συχνά.</translation>
    </message>
    <message>
        <source>3. Heating drives air out, so the balloon weighs less, but it pushes aside as much cold air as before: the upward push stays.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>3. Η θέρμανση διώχνει αέρα έξω, έτσι το αερόστατο ζυγίζει λιγότερο, αλλά εκτοπίζει τόσο κρύο αέρα όσο και πριν: η δύναμη προς τα πάνω μένει ίδια.</translation>
    </message>
    <message>
        <source>4. Few molecules move there, so at any moment one wall may get more or harder hits than the other.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>4. Εκεί κινούνται λίγα μόρια, οπότε σε κάθε στιγμή ένα τοίχωμα μπορεί να δεχτεί περισσότερα ή πιο δυνατά χτυπήματα από το άλλο.</translation>
    </message>
    <message>
        <source>5. Gas molecules are far apart and fly further between collisions.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>5. Τα μόρια του αερίου απέχουν πολύ μεταξύ τους και διανύουν μεγαλύτερες αποστάσεις ανάμεσα στις κρούσεις.</translation>
    </message>
    <message>
        <source>In short: moving molecules give impulses, impulses make forces, and the net force moves the balloon.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>Με λίγα λόγια: τα μόρια που κινούνται δίνουν ωθήσεις, οι ωθήσεις δημιουργούν δυνάμεις και η συνισταμένη δύναμη κινεί το αερόστατο.</translation>
    </message>
    <message>
        <source>hot air</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>θερμός αέρας</translation>
    </message>
    <message>
        <source>cold air</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κρύος αέρας</translation>
    </message>
    <message>
        <source>rises</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>ανεβαίνει</translation>
    </message>
    <message>
        <source>drifts</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>παρασύρεται</translation>
    </message>
    <message>
        <source>Why does it move?</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Γιατί κινείται;</translation>
    </message>
    <message>
        <source>buoyancy: the push</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>άνωση: η δύναμη</translation>
    </message>
    <message>
        <source>of the air around</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>από τον αέρα γύρω</translation>
    </message>
    <message>
        <source>weight</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>βάρος</translation>
    </message>
    <message>
        <source>net force</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>συνισταμένη</translation>
    </message>
    <message>
        <source>up: it rises</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>πάνω: ανεβαίνει</translation>
    </message>
    <message>
        <source>A force is drawn as an arrow</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Η δύναμη σχεδιάζεται ως βέλος</translation>
    </message>
    <message>
        <source>Introduction</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>this book</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>αυτό το βιβλίο</translation>
    </message>
    <message>
        <source>Microscopic View</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Μικροσκοπική Όψη</translation>
    </message>
    <message>
        <source>molecules at the walls</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μόρια στα τοιχώματα</translation>
    </message>
    <message>
        <source>Macroscopic View</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Μακροσκοπική Όψη</translation>
    </message>
    <message>
        <source>the balloon in flight</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>το αερόστατο σε πτήση</translation>
    </message>
    <message>
        <source>Open them from the Contents menu</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Άνοιξέ τις από το μενού Περιεχόμενα</translation>
    </message>
    <message>
        <source>a drop of water</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μια σταγόνα νερό</translation>
    </message>
    <message>
        <source>magnified many million times:</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μεγέθυνση εκατομμύρια φορές:</translation>
    </message>
    <message>
        <source>molecules, always moving</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μόρια σε διαρκή κίνηση</translation>
    </message>
    <message>
        <source>Molecules vibrate about fixed places,</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Τα μόρια ταλαντώνονται σε σταθερές θέσεις,</translation>
    </message>
    <message>
        <source>held by forces like springs</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>δεμένα με δυνάμεις σαν ελατήρια</translation>
    </message>
    <message>
        <source>evaporating</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>εξάτμιση</translation>
    </message>
    <message>
        <source>Close together, sliding past each other</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Κοντά το ένα στο άλλο, γλιστρούν μεταξύ τους</translation>
    </message>
    <message>
        <source>Far apart, flying in straight lines</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Σε μεγάλες αποστάσεις, κινούνται σε ευθείες</translation>
    </message>
    <message>
        <source>(green arrows: velocities)</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>(πράσινα βέλη: ταχύτητες)</translation>
    </message>
    <message>
        <source>cold</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κρύο</translation>
    </message>
    <message>
        <source>hot</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>θερμό</translation>
    </message>
    <message>
        <source>slow on average</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>πιο αργά μόρια</translation>
    </message>
    <message>
        <source>fast on average</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>πιο γρήγορα μόρια</translation>
    </message>
    <message>
        <source>Temperature measures the mean</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Η θερμοκρασία μετρά τη μέση</translation>
    </message>
    <message>
        <source>kinetic energy of the molecules</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κινητική ενέργεια των μορίων</translation>
    </message>
    <message>
        <source>Two molecules collide</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Δύο μόρια συγκρούονται</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>πριν</translation>
    </message>
    <message>
        <source>after</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μετά</translation>
    </message>
    <message>
        <source>A molecule bounces off a wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Ένα μόριο αναπηδά σε τοίχωμα</translation>
    </message>
    <message>
        <source>wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>τοίχωμα</translation>
    </message>
    <message>
        <source>before the hit</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>πριν από την κρούση</translation>
    </message>
    <message>
        <source>velocity v</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>ταχύτητα v</translation>
    </message>
    <message>
        <source>after the hit</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μετά την κρούση</translation>
    </message>
    <message>
        <source>velocity -v</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>ταχύτητα -v</translation>
    </message>
    <message>
        <source>push on</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>ώθηση</translation>
    </message>
    <message>
        <source>the wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>σε αυτό</translation>
    </message>
    <message>
        <source>change of momentum:</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μεταβολή της ορμής:</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>χρόνος</translation>
    </message>
    <message>
        <source>force on the wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>δύναμη στο τοίχωμα</translation>
    </message>
    <message>
        <source>mean force</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>μέση δύναμη</translation>
    </message>
    <message>
        <source>Each red spike is one hit: a short push.</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Κάθε κόκκινη αιχμή είναι ένα χτύπημα.</translation>
    </message>
    <message>
        <source>The impulses added up and divided by</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Το άθροισμα των ωθήσεων διαιρεμένο</translation>
    </message>
    <message>
        <source>the time give the mean force.</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>με τον χρόνο δίνει τη μέση δύναμη.</translation>
    </message>
    <message>
        <source>left wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>αριστερό</translation>
    </message>
    <message>
        <source>right wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>δεξί</translation>
    </message>
    <message>
        <source>top wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κορυφή</translation>
    </message>
    <message>
        <source>Three samples of the gas inside</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Τρία δείγματα του αερίου μέσα</translation>
    </message>
    <message>
        <source>cold gas</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κρύο αέριο</translation>
    </message>
    <message>
        <source>hot gas</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>θερμό αέριο</translation>
    </message>
    <message>
        <source>push</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>δύναμη</translation>
    </message>
    <message>
        <source>Faster molecules hit harder and more often</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Γρηγορότερα μόρια: πιο δυνατά, πιο συχνά</translation>
    </message>
    <message>
        <source>red bars: the total pushes</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κόκκινες ράβδοι: οι συνολικές δυνάμεις</translation>
    </message>
    <message>
        <source>&quot;&lt;Fhorizontal&gt;&quot; and &quot;&lt;Fvertical&gt;&quot;</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>«&lt;Fοριζ&gt;» και «&lt;Fκατ&gt;»</translation>
    </message>
    <message>
        <source>The grid moves; the balloon seems to fly</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Κινείται το πλέγμα· το αερόστατο σαν να πετά</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>ίσες</translation>
    </message>
    <message>
        <source>on average</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>κατά μέσο όρο</translation>
    </message>
    <message>
        <source>air outside</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>αέρας έξω</translation>
    </message>
    <message>
        <source>gas inside</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>αέριο μέσα</translation>
    </message>
    <message>
        <source>wind</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>άνεμος</translation>
    </message>
    <message>
        <source>lift-off</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>απογείωση</translation>
    </message>
    <message>
        <source>It climbs and drifts with the air</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Ανεβαίνει και παρασύρεται με τον αέρα</translation>
    </message>
    <message>
        <source>Molecules move</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Τα μόρια κινούνται</translation>
    </message>
    <message>
        <source>Hits give impulses</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Τα χτυπήματα δίνουν ωθήσεις</translation>
    </message>
    <message>
        <source>Impulses make a force</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Οι ωθήσεις δίνουν δύναμη</translation>
    </message>
    <message>
        <source>The net force moves the balloon</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Έτσι κινείται το αερόστατο</translation>
    </message>
</context>
</TS>
