<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>Book</name>
    <message>
        <source>Unit:%1 , Page:%2</source>
        <extracomment>The first line of a page: the unit and page numbers.</extracomment>
        <translation>Unit:%1 , Page:%2</translation>
    </message>
    <message>
        <source>Why does a balloon drift?</source>
        <extracomment>Unit 1, page 1: the frame&apos;s caption.</extracomment>
        <translation>Why does a balloon drift?</translation>
    </message>
    <message>
        <source>A small hot-air balloon rises into the sky and drifts along. What makes it move?</source>
        <extracomment>Unit 1, page 1: a line of the text.</extracomment>
        <translation>A small hot-air balloon rises into the sky and drifts along. What makes it move?</translation>
    </message>
    <message>
        <source>A burner heats the air inside the balloon. A litre of hot air weighs less than a litre of cold air, so the balloon floats up in the colder air around it, as a cork floats up in water.</source>
        <extracomment>Unit 1, page 1: a line of the text.</extracomment>
        <translation>A burner heats the air inside the balloon. A litre of hot air weighs less than a litre of cold air, so the balloon floats up in the colder air around it, as a cork floats up in water.</translation>
    </message>
    <message>
        <source>To see why, this book starts very small: with the molecules of the air. They hit the walls of the balloon all the time. Their pushes, together with the balloon&apos;s weight, decide how it moves.</source>
        <extracomment>Unit 1, page 1: a line of the text.</extracomment>
        <translation>To see why, this book starts very small: with the molecules of the air. They hit the walls of the balloon all the time. Their pushes, together with the balloon&apos;s weight, decide how it moves.</translation>
    </message>
    <message>
        <source>Forces on the balloon</source>
        <extracomment>Unit 1, page 2: the frame&apos;s caption.</extracomment>
        <translation>Forces on the balloon</translation>
    </message>
    <message>
        <source>A force is a push or a pull. It has a size, measured in newtons (N), and a direction, so we draw it as an arrow.</source>
        <extracomment>Unit 1, page 2: a line of the text.</extracomment>
        <translation>A force is a push or a pull. It has a size, measured in newtons (N), and a direction, so we draw it as an arrow.</translation>
    </message>
    <message>
        <source>Two forces act on the balloon: its weight pulls it down, and the air around it pushes it up. This upward push is called buoyancy.</source>
        <extracomment>Unit 1, page 2: a line of the text.</extracomment>
        <translation>Two forces act on the balloon: its weight pulls it down, and the air around it pushes it up. This upward push is called buoyancy.</translation>
    </message>
    <message>
        <source>Add the forces and you get the net force. When it is zero, a body stays still or keeps moving steadily in a straight line. When it is not, the body speeds up, slows down or turns. If the buoyancy is bigger than the weight, the net force points up and the balloon rises.</source>
        <extracomment>Unit 1, page 2: a line of the text.</extracomment>
        <translation>Add the forces and you get the net force. When it is zero, a body stays still or keeps moving steadily in a straight line. When it is not, the body speeds up, slows down or turns. If the buoyancy is bigger than the weight, the net force points up and the balloon rises.</translation>
    </message>
    <message>
        <source>The three views</source>
        <extracomment>Unit 1, page 3: the frame&apos;s caption.</extracomment>
        <translation>The three views</translation>
    </message>
    <message>
        <source>The &quot;Contents&quot; menu opens the program&apos;s three views:</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>The &quot;Contents&quot; menu opens the program&apos;s three views:</translation>
    </message>
    <message>
        <source>&quot;Introduction&quot; is this book. Turn its pages with &quot;&lt;&quot; and &quot;&gt;&quot;, jump a unit with &quot;&lt;&lt;&quot; and &quot;&gt;&gt;&quot;, or type a unit and a page and press &quot;Go To&quot;.</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>&quot;Introduction&quot; is this book. Turn its pages with &quot;&lt;&quot; and &quot;&gt;&quot;, jump a unit with &quot;&lt;&lt;&quot; and &quot;&gt;&gt;&quot;, or type a unit and a page and press &quot;Go To&quot;.</translation>
    </message>
    <message>
        <source>&quot;Microscopic View&quot; shows the gas inside the balloon, magnified, at three of its walls: the molecules moving and the forces they make.</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>&quot;Microscopic View&quot; shows the gas inside the balloon, magnified, at three of its walls: the molecules moving and the forces they make.</translation>
    </message>
    <message>
        <source>&quot;Macroscopic View&quot; plays a short film of the balloon in flight. On some pages &quot;Simulation&quot; starts an experiment or opens a view.</source>
        <extracomment>Unit 1, page 3: a line of the text.</extracomment>
        <translation>&quot;Macroscopic View&quot; plays a short film of the balloon in flight. On some pages &quot;Simulation&quot; starts an experiment or opens a view.</translation>
    </message>
    <message>
        <source>Everything is made of molecules</source>
        <extracomment>Unit 2, page 1: the frame&apos;s caption.</extracomment>
        <translation>Everything is made of molecules</translation>
    </message>
    <message>
        <source>Air, water, your hand: everything is made of tiny particles: atoms, and molecules, which are groups of atoms. In this book we call them all molecules. They are far too small to see, even with an ordinary microscope. One drop of water holds about 1 700 000 000 000 000 000 000 of them.</source>
        <extracomment>Unit 2, page 1: a line of the text.</extracomment>
        <translation>Air, water, your hand: everything is made of tiny particles: atoms, and molecules, which are groups of atoms. In this book we call them all molecules. They are far too small to see, even with an ordinary microscope. One drop of water holds about 1 700 000 000 000 000 000 000 of them.</translation>
    </message>
    <message>
        <source>Molecules never stop moving. How they move, and how strongly they hold on to each other, decides whether a substance is a solid, a liquid or a gas. The next pages show all three.</source>
        <extracomment>Unit 2, page 1: a line of the text.</extracomment>
        <translation>Molecules never stop moving. How they move, and how strongly they hold on to each other, decides whether a substance is a solid, a liquid or a gas. The next pages show all three.</translation>
    </message>
    <message>
        <source>A solid</source>
        <extracomment>Unit 2, page 2: the frame&apos;s caption.</extracomment>
        <translation>A solid</translation>
    </message>
    <message>
        <source>In a solid the molecules are packed close together in a regular pattern, a lattice. Strong forces hold each molecule near its place, as if it were tied to its neighbours by springs.</source>
        <extracomment>Unit 2, page 2: a line of the text.</extracomment>
        <translation>In a solid the molecules are packed close together in a regular pattern, a lattice. Strong forces hold each molecule near its place, as if it were tied to its neighbours by springs.</translation>
    </message>
    <message>
        <source>The molecules still move: each one vibrates back and forth about its place. Because no molecule leaves its place, a solid keeps its shape.</source>
        <extracomment>Unit 2, page 2: a line of the text.</extracomment>
        <translation>The molecules still move: each one vibrates back and forth about its place. Because no molecule leaves its place, a solid keeps its shape.</translation>
    </message>
    <message>
        <source>Heat a solid and the vibrations grow. When they are large enough, the molecules break out of their places and the solid melts.</source>
        <extracomment>Unit 2, page 2: a line of the text.</extracomment>
        <translation>Heat a solid and the vibrations grow. When they are large enough, the molecules break out of their places and the solid melts.</translation>
    </message>
    <message>
        <source>A liquid</source>
        <extracomment>Unit 2, page 3: the frame&apos;s caption.</extracomment>
        <translation>A liquid</translation>
    </message>
    <message>
        <source>In a liquid the molecules are still close together, touching their neighbours, but they are not held in fixed places. They slide and tumble past each other all the time.</source>
        <extracomment>Unit 2, page 3: a line of the text.</extracomment>
        <translation>In a liquid the molecules are still close together, touching their neighbours, but they are not held in fixed places. They slide and tumble past each other all the time.</translation>
    </message>
    <message>
        <source>So a liquid flows and takes the shape of its container, but it keeps its volume: a litre of water is a litre in any bottle.</source>
        <extracomment>Unit 2, page 3: a line of the text.</extracomment>
        <translation>So a liquid flows and takes the shape of its container, but it keeps its volume: a litre of water is a litre in any bottle.</translation>
    </message>
    <message>
        <source>At the surface the fastest molecules can escape into the air: the liquid evaporates.</source>
        <extracomment>Unit 2, page 3: a line of the text.</extracomment>
        <translation>At the surface the fastest molecules can escape into the air: the liquid evaporates.</translation>
    </message>
    <message>
        <source>A gas</source>
        <extracomment>Unit 2, page 4: the frame&apos;s caption.</extracomment>
        <translation>A gas</translation>
    </message>
    <message>
        <source>In a gas the molecules are far apart: the gap between neighbours is about ten times the size of a molecule. They fly freely in straight lines until they hit another molecule or a wall.</source>
        <extracomment>Unit 2, page 4: a line of the text.</extracomment>
        <translation>In a gas the molecules are far apart: the gap between neighbours is about ten times the size of a molecule. They fly freely in straight lines until they hit another molecule or a wall.</translation>
    </message>
    <message>
        <source>A gas has no shape and no fixed volume: it spreads out to fill any container.</source>
        <extracomment>Unit 2, page 4: a line of the text.</extracomment>
        <translation>A gas has no shape and no fixed volume: it spreads out to fill any container.</translation>
    </message>
    <message>
        <source>The molecules of the air are fast. At room temperature a typical one moves at about 500 metres per second, faster than a jet airliner.</source>
        <extracomment>Unit 2, page 4: a line of the text.</extracomment>
        <translation>The molecules of the air are fast. At room temperature a typical one moves at about 500 metres per second, faster than a jet airliner.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>Unit 2, page 5: the frame&apos;s caption.</extracomment>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>The molecules of a gas do not all move at the same speed: some are slow, some are fast. Temperature tells how fast they move on average. It is a measure of the mean kinetic energy (energy of motion) of the molecules.</source>
        <extracomment>Unit 2, page 5: a line of the text.</extracomment>
        <translation>The molecules of a gas do not all move at the same speed: some are slow, some are fast. Temperature tells how fast they move on average. It is a measure of the mean kinetic energy (energy of motion) of the molecules.</translation>
    </message>
    <message>
        <source>Heat a gas and its molecules move faster; cool it and they slow down.</source>
        <extracomment>Unit 2, page 5: a line of the text.</extracomment>
        <translation>Heat a gas and its molecules move faster; cool it and they slow down.</translation>
    </message>
    <message>
        <source>Scientists measure temperature in kelvin (K). 0 °C is 273 K, and a room at 20 °C is at 293 K. In a gas, and in the Microscopic View, the mean kinetic energy of the molecules is proportional to the temperature in kelvin.</source>
        <extracomment>Unit 2, page 5: a line of the text.</extracomment>
        <translation>Scientists measure temperature in kelvin (K). 0 °C is 273 K, and a room at 20 °C is at 293 K. In a gas, and in the Microscopic View, the mean kinetic energy of the molecules is proportional to the temperature in kelvin.</translation>
    </message>
    <message>
        <source>Mixing in a liquid</source>
        <extracomment>Unit 2, page 6: the frame&apos;s caption.</extracomment>
        <translation>Mixing in a liquid</translation>
    </message>
    <message>
        <source>Here is a liquid with two kinds of molecules, kept apart by a partition.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Here is a liquid with two kinds of molecules, kept apart by a partition.</translation>
    </message>
    <message>
        <source>Try it: press &quot;Simulation&quot; to set the molecules moving, then click the picture to lift the partition. &quot;Finish&quot; stops them.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Try it: press &quot;Simulation&quot; to set the molecules moving, then click the picture to lift the partition. &quot;Finish&quot; stops them.</translation>
    </message>
    <message>
        <source>Watch the two colours slowly mix. Molecules spreading among each other by their own motion is called diffusion. In a liquid they are crowded: each one soon bumps into a neighbour and is knocked back.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>Watch the two colours slowly mix. Molecules spreading among each other by their own motion is called diffusion. In a liquid they are crowded: each one soon bumps into a neighbour and is knocked back.</translation>
    </message>
    <message>
        <source>&quot;Options&quot; sets how many molecules there are. Then compare with the gas on page 8.</source>
        <extracomment>Unit 2, page 6: a line of the text.</extracomment>
        <translation>&quot;Options&quot; sets how many molecules there are. Then compare with the gas on page 8.</translation>
    </message>
    <message>
        <source>Collisions</source>
        <extracomment>Unit 2, page 7: the frame&apos;s caption.</extracomment>
        <translation>Collisions</translation>
    </message>
    <message>
        <source>Moving molecules keep running into each other. In a collision two molecules push each other apart, and their motions change: speed, direction or both.</source>
        <extracomment>Unit 2, page 7: a line of the text.</extracomment>
        <translation>Moving molecules keep running into each other. In a collision two molecules push each other apart, and their motions change: speed, direction or both.</translation>
    </message>
    <message>
        <source>In the air a molecule flies less than a ten-thousandth of a millimetre before it meets another one, and it has thousands of millions of collisions every second.</source>
        <extracomment>Unit 2, page 7: a line of the text.</extracomment>
        <translation>In the air a molecule flies less than a ten-thousandth of a millimetre before it meets another one, and it has thousands of millions of collisions every second.</translation>
    </message>
    <message>
        <source>Molecules also hit the walls of their container and bounce back. Every hit gives the wall a tiny push. Units 3 and 4 show how these pushes add up.</source>
        <extracomment>Unit 2, page 7: a line of the text.</extracomment>
        <translation>Molecules also hit the walls of their container and bounce back. Every hit gives the wall a tiny push. Units 3 and 4 show how these pushes add up.</translation>
    </message>
    <message>
        <source>Mixing in a gas</source>
        <extracomment>Unit 2, page 8: the frame&apos;s caption.</extracomment>
        <translation>Mixing in a gas</translation>
    </message>
    <message>
        <source>Here is a gas with two kinds of molecules, kept apart by a partition.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Here is a gas with two kinds of molecules, kept apart by a partition.</translation>
    </message>
    <message>
        <source>Try it: press &quot;Simulation&quot;, then click the picture to lift the partition. &quot;Finish&quot; stops the molecules.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Try it: press &quot;Simulation&quot;, then click the picture to lift the partition. &quot;Finish&quot; stops the molecules.</translation>
    </message>
    <message>
        <source>Notice that the gas mixes faster than the liquid on page 6. Its molecules are far apart, so each one flies a longer way before it hits another.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>Notice that the gas mixes faster than the liquid on page 6. Its molecules are far apart, so each one flies a longer way before it hits another.</translation>
    </message>
    <message>
        <source>In real life the difference is even bigger: molecules spread through still air about ten thousand times faster than through water.</source>
        <extracomment>Unit 2, page 8: a line of the text.</extracomment>
        <translation>In real life the difference is even bigger: molecules spread through still air about ten thousand times faster than through water.</translation>
    </message>
    <message>
        <source>Collision Forms (view from above)</source>
        <extracomment>Unit 3, page 1: the frame&apos;s caption.</extracomment>
        <translation>Kinds of collision (view from above)</translation>
    </message>
    <message>
        <source>Collisions are observed frequently in nature in every scale of observation. A collision can only macroscopically be described as a contact of bodies. In reality, repulsive forces cause a decrease/increase in veloctities of colliding bodies  and change their trajectories.</source>
        <extracomment>Unit 3, page 1: a line of the text.</extracomment>
        <translation>Collisions are observed often in nature, at every scale of observation. Only on the macroscopic scale can a collision be described as bodies touching. In reality, repulsive forces decrease or increase the velocities of the colliding bodies and change their trajectories.</translation>
    </message>
    <message>
        <source>In every collision the momentum is conserved, since this phenomenon is governed by internal forces. If, additionaly, kinetic energy is also conserved, then we have an elastic collision. If, after colliding, bodies stick together then we refer to a plastic collision. In this case kinetic energy is NOT conserved.Of course there is the semi-elastic (or semi-plastic) collision, during which the bodies do not stick together, but the system&apos;s kinetic energy is not conserved.</source>
        <extracomment>Unit 3, page 1: a line of the text.</extracomment>
        <translation>In every collision momentum is conserved, since the collision is governed by internal forces. If, in addition, kinetic energy is also conserved, the collision is elastic. If the bodies stick together after colliding, we speak of a plastic collision. In this case kinetic energy is NOT conserved. Of course there is also the semi-elastic (or semi-plastic) collision, in which the bodies do not stick together, but the system&apos;s kinetic energy is not conserved.</translation>
    </message>
    <message>
        <source>Experiment (Side view) / Graphs</source>
        <extracomment>Unit 3, page 2: the frame&apos;s caption.</extracomment>
        <translation>Experiment (side view) / Graphs</translation>
    </message>
    <message>
        <source>In what follows we will experiment with the elastic collision, during which both the momentum and the kinetic energy of the system are conserved. By using these two principles we may derive appropriate equations in order to calculate the velocities after the collision. Specifically, these equations are:</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>In what follows we will experiment with the elastic collision, during which both the momentum and the kinetic energy of the system are conserved. By using these two principles we may derive appropriate equations in order to calculate the velocities after the collision. Specifically, these equations are:</translation>
    </message>
    <message>
        <source>V1=(2m2υ2+υ1(m1-m2))/mtot and</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>V1=(2m2υ2+υ1(m1-m2))/mtot and</translation>
    </message>
    <message>
        <source>V2=(2m1υ1+υ2(m2-m1))/mtot</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>V2=(2m1υ1+υ2(m2-m1))/mtot</translation>
    </message>
    <message>
        <source>where mtot=m1+m2</source>
        <extracomment>Unit 3, page 2: a line of the text.</extracomment>
        <translation>where mtot=m1+m2</translation>
    </message>
    <message>
        <source>Momentum and impulse</source>
        <extracomment>Unit 3, page 3: the frame&apos;s caption.</extracomment>
        <translation>Momentum and impulse</translation>
    </message>
    <message>
        <source>Momentum is mass times velocity, p = m·v, and like velocity it has a direction. A force F acting for a time Δt changes it by the impulse F·Δt: F·Δt = Δp.</source>
        <extracomment>Unit 3, page 3: a line of the text.</extracomment>
        <translation>Momentum is mass times velocity, p = m·v, and like velocity it has a direction. A force F acting for a time Δt changes it by the impulse F·Δt: F·Δt = Δp.</translation>
    </message>
    <message>
        <source>A molecule hits a wall straight on at speed v and bounces back at the same speed: its momentum goes from m·v to −m·v, so Δp = −2·m·v. The wall gave it that impulse, so by Newton&apos;s third law the molecule gives the wall an equal impulse the other way.</source>
        <extracomment>Unit 3, page 3: a line of the text.</extracomment>
        <translation>A molecule hits a wall straight on at speed v and bounces back at the same speed: its momentum goes from m·v to −m·v, so Δp = −2·m·v. The wall gave it that impulse, so by Newton&apos;s third law the molecule gives the wall an equal impulse the other way.</translation>
    </message>
    <message>
        <source>One impulse is tiny, but the air hits each square centimetre of a wall about 3 × 10²³ times a second (a 3 with 23 zeros). So many impulses act as one steady push.</source>
        <extracomment>Unit 3, page 3: a line of the text.</extracomment>
        <translation>One impulse is tiny, but the air hits each square centimetre of a wall about 3 × 10²³ times a second (a 3 with 23 zeros). So many impulses act as one steady push.</translation>
    </message>
    <message>
        <source>From impacts to pressure</source>
        <extracomment>Unit 4, page 1: the frame&apos;s caption.</extracomment>
        <translation>From impacts to pressure</translation>
    </message>
    <message>
        <source>Add up all the impulses that a wall receives in a time t and divide by t: that is the mean force on the wall. More hits per second, or harder hits, make a bigger force.</source>
        <extracomment>Unit 4, page 1: a line of the text.</extracomment>
        <translation>Add up all the impulses that a wall receives in a time t and divide by t: that is the mean force on the wall. More hits per second, or harder hits, make a bigger force.</translation>
    </message>
    <message>
        <source>A bigger wall gets more hits, so we often give the force on each square metre: the pressure. Pressure = force / area, measured in pascals (1 Pa = 1 N/m²).</source>
        <extracomment>Unit 4, page 1: a line of the text.</extracomment>
        <translation>A bigger wall gets more hits, so we often give the force on each square metre: the pressure. Pressure = force / area, measured in pascals (1 Pa = 1 N/m²).</translation>
    </message>
    <message>
        <source>The air presses on everything with about 100 000 Pa. On your thumbnail that is a force of about 10 N, the weight of a 1 kg bag of sugar. You do not feel it, because your body pushes back from inside just as hard.</source>
        <extracomment>Unit 4, page 1: a line of the text.</extracomment>
        <translation>The air presses on everything with about 100 000 Pa. On your thumbnail that is a force of about 10 N, the weight of a 1 kg bag of sugar. You do not feel it, because your body pushes back from inside just as hard.</translation>
    </message>
    <message>
        <source>Three walls of the balloon</source>
        <extracomment>Unit 4, page 2: the frame&apos;s caption.</extracomment>
        <translation>Three walls of the balloon</translation>
    </message>
    <message>
        <source>The Microscopic View looks through three magnifying glasses at the gas inside the balloon: at its left wall, its right wall and its top.</source>
        <extracomment>Unit 4, page 2: a line of the text.</extracomment>
        <translation>The Microscopic View looks through three magnifying glasses at the gas inside the balloon: at its left wall, its right wall and its top.</translation>
    </message>
    <message>
        <source>In each glass the molecules fly, collide and bounce off the wall. At every hit the program adds the impulse to that wall&apos;s total and works out the force on the wall; a chart under each glass draws it.</source>
        <extracomment>Unit 4, page 2: a line of the text.</extracomment>
        <translation>In each glass the molecules fly, collide and bounce off the wall. At every hit the program adds the impulse to that wall&apos;s total and works out the force on the wall; a chart under each glass draws it.</translation>
    </message>
    <message>
        <source>Press &quot;Simulation&quot; on this page to open the Microscopic View, then press &quot;Simulate&quot; there. Its scroll bars set the molecules&apos; mass, size, number and temperature.</source>
        <extracomment>Unit 4, page 2: a line of the text.</extracomment>
        <translation>Press &quot;Simulation&quot; on this page to open the Microscopic View, then press &quot;Simulate&quot; there. Its scroll bars set the molecules&apos; mass, size, number and temperature.</translation>
    </message>
    <message>
        <source>Hotter gas pushes harder</source>
        <extracomment>Unit 4, page 3: the frame&apos;s caption.</extracomment>
        <translation>Hotter gas pushes harder</translation>
    </message>
    <message>
        <source>When a gas is heated its molecules move faster. Each one hits the wall harder and more often, so the force on the wall, and the pressure, grow.</source>
        <extracomment>Unit 4, page 3: a line of the text.</extracomment>
        <translation>When a gas is heated its molecules move faster. Each one hits the wall harder and more often, so the force on the wall, and the pressure, grow.</translation>
    </message>
    <message>
        <source>If the gas cannot expand, its pressure is proportional to its temperature in kelvin: from 290 K to 330 K it rises by about an eighth (330 / 290 = 1.14). Try it: &quot;Simulation&quot; opens the Microscopic View; its &quot;Measure...&quot; finds the left wall&apos;s force grow from about 114 to 131 units, ± 2.</source>
        <extracomment>Unit 4, page 3: a line of the text.</extracomment>
        <translation>If the gas cannot expand, its pressure is proportional to its temperature in kelvin: from 290 K to 330 K it rises by about an eighth (330 / 290 = 1.14). Try it: &quot;Simulation&quot; opens the Microscopic View; its &quot;Measure...&quot; finds the left wall&apos;s force grow from about 114 to 131 units, ± 2.</translation>
    </message>
    <message>
        <source>A real balloon is open at the bottom, so heating pushes some air out. Fewer, faster molecules stay inside: the hot air is less dense than the air around.</source>
        <extracomment>Unit 4, page 3: a line of the text.</extracomment>
        <translation>A real balloon is open at the bottom, so heating pushes some air out. Fewer, faster molecules stay inside: the hot air is less dense than the air around.</translation>
    </message>
    <message>
        <source>Reading the Microscopic View</source>
        <extracomment>Unit 4, page 4: the frame&apos;s caption.</extracomment>
        <translation>Reading the Microscopic View</translation>
    </message>
    <message>
        <source>&quot;Simulation&quot; opens the Microscopic View. There each wall shows its force now (&quot;Fleft&quot;, the hits of about the last second) and its mean (&quot;&lt;Fleft&gt;&quot;), ± how far it may be from the true mean. Forces are in &quot;units&quot;: a hit at speed υ gives an impulse 2·υ. &quot;Clear history&quot; starts the means again.</source>
        <extracomment>Unit 4, page 4: a line of the text.</extracomment>
        <translation>&quot;Simulation&quot; opens the Microscopic View. There each wall shows its force now (&quot;Fleft&quot;, the hits of about the last second) and its mean (&quot;&lt;Fleft&gt;&quot;), ± how far it may be from the true mean. Forces are in &quot;units&quot;: a hit at speed υ gives an impulse 2·υ. &quot;Clear history&quot; starts the means again.</translation>
    </message>
    <message>
        <source>&quot;&lt;Fhorizontal&gt;&quot; adds the left and right walls, &quot;&lt;Fvertical&gt;&quot; is the top; left and up count as negative. The red bars and arrow show these totals; the grid behind the small balloon moves the way the net force points.</source>
        <extracomment>Unit 4, page 4: a line of the text.</extracomment>
        <translation>&quot;&lt;Fhorizontal&gt;&quot; adds the left and right walls, &quot;&lt;Fvertical&gt;&quot; is the top; left and up count as negative. The red bars and arrow show these totals; the grid behind the small balloon moves the way the net force points.</translation>
    </message>
    <message>
        <source>Why the balloon drifts</source>
        <extracomment>Unit 5, page 1: the frame&apos;s caption.</extracomment>
        <translation>Why the balloon drifts</translation>
    </message>
    <message>
        <source>The balloon&apos;s weight and the pushes on it add up to one net force (page 2 of unit 1). &quot;Simulation&quot; opens the Microscopic View.</source>
        <extracomment>Unit 5, page 1: a line of the text.</extracomment>
        <translation>The balloon&apos;s weight and the pushes on it add up to one net force (page 2 of unit 1). &quot;Simulation&quot; opens the Microscopic View.</translation>
    </message>
    <message>
        <source>Sideways, the gas inside pushes the left and right walls equally on average. In the view, with few molecules, they never cancel exactly and the net force keeps changing, within its ± of 0. A real balloon has so many molecules that this is too small to see; it drifts with the wind.</source>
        <extracomment>Unit 5, page 1: a line of the text.</extracomment>
        <translation>Sideways, the gas inside pushes the left and right walls equally on average. In the view, with few molecules, they never cancel exactly and the net force keeps changing, within its ± of 0. A real balloon has so many molecules that this is too small to see; it drifts with the wind.</translation>
    </message>
    <message>
        <source>Upwards, the hot gas inside pushes on the top a little harder than the cold air outside pushes down on it. If this lift is more than the weight of envelope and basket, the balloon rises.</source>
        <extracomment>Unit 5, page 1: a line of the text.</extracomment>
        <translation>Upwards, the hot gas inside pushes on the top a little harder than the cold air outside pushes down on it. If this lift is more than the weight of envelope and basket, the balloon rises.</translation>
    </message>
    <message>
        <source>The balloon in flight</source>
        <extracomment>Unit 5, page 2: the frame&apos;s caption.</extracomment>
        <translation>The balloon in flight</translation>
    </message>
    <message>
        <source>Press &quot;Simulation&quot; to open the Macroscopic View, then &quot;Play&quot;: the burner heats the air, and the balloon lifts off, climbs and drifts.</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>Press &quot;Simulation&quot; to open the Macroscopic View, then &quot;Play&quot;: the burner heats the air, and the balloon lifts off, climbs and drifts.</translation>
    </message>
    <message>
        <source>Questions to think about (answers on the next page):</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>Questions to think about (answers on the next page):</translation>
    </message>
    <message>
        <source>1. Why does a gas push on the walls of its container?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>1. Why does a gas push on the walls of its container?</translation>
    </message>
    <message>
        <source>2. Why does a hotter gas push harder?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>2. Why does a hotter gas push harder?</translation>
    </message>
    <message>
        <source>3. Heating hardly changes the pressure inside the open balloon. Why does it rise?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>3. Heating hardly changes the pressure inside the open balloon. Why does it rise?</translation>
    </message>
    <message>
        <source>4. Why do the pushes on the left and right walls not cancel at every moment in the Microscopic View?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>4. Why do the pushes on the left and right walls not cancel at every moment in the Microscopic View?</translation>
    </message>
    <message>
        <source>5. Why do molecules mix faster in a gas than in a liquid?</source>
        <extracomment>Unit 5, page 2: a line of the text.</extracomment>
        <translation>5. Why do molecules mix faster in a gas than in a liquid?</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Unit 5, page 3: the frame&apos;s caption.</extracomment>
        <translation>Answers</translation>
    </message>
    <message>
        <source>1. At every hit the wall gives a molecule an impulse and gets an equal, opposite one. Countless impulses act as a steady force.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>1. At every hit the wall gives a molecule an impulse and gets an equal, opposite one. Countless impulses act as a steady force.</translation>
    </message>
    <message>
        <source>2. Its molecules are faster: they hit harder and more often.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>2. Its molecules are faster: they hit harder and more often.</translation>
    </message>
    <message>
        <source>3. Heating drives air out, so the balloon weighs less, but it pushes aside as much cold air as before: the upward push stays.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>3. Heating drives air out, so the balloon weighs less, but it pushes aside as much cold air as before: the upward push stays.</translation>
    </message>
    <message>
        <source>4. Few molecules move there, so at any moment one wall may get more or harder hits than the other.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>4. Few molecules move there, so at any moment one wall may get more or harder hits than the other.</translation>
    </message>
    <message>
        <source>5. Gas molecules are far apart and fly further between collisions.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>5. Gas molecules are far apart and fly further between collisions.</translation>
    </message>
    <message>
        <source>In short: moving molecules give impulses, impulses make forces, and the net force moves the balloon.</source>
        <extracomment>Unit 5, page 3: a line of the text.</extracomment>
        <translation>In short: moving molecules give impulses, impulses make forces, and the net force moves the balloon.</translation>
    </message>
    <message>
        <source>hot air</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>hot air</translation>
    </message>
    <message>
        <source>cold air</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>cold air</translation>
    </message>
    <message>
        <source>rises</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>rises</translation>
    </message>
    <message>
        <source>drifts</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>drifts</translation>
    </message>
    <message>
        <source>Why does it move?</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Why does it move?</translation>
    </message>
    <message>
        <source>buoyancy: the push</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>buoyancy: the push</translation>
    </message>
    <message>
        <source>of the air around</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>of the air around</translation>
    </message>
    <message>
        <source>weight</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>weight</translation>
    </message>
    <message>
        <source>net force</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>net force</translation>
    </message>
    <message>
        <source>up: it rises</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>up: it rises</translation>
    </message>
    <message>
        <source>A force is drawn as an arrow</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>A force is drawn as an arrow</translation>
    </message>
    <message>
        <source>Introduction</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>this book</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>this book</translation>
    </message>
    <message>
        <source>Microscopic View</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Microscopic View</translation>
    </message>
    <message>
        <source>molecules at the walls</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>molecules at the walls</translation>
    </message>
    <message>
        <source>Macroscopic View</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Macroscopic View</translation>
    </message>
    <message>
        <source>the balloon in flight</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>the balloon in flight</translation>
    </message>
    <message>
        <source>Open them from the Contents menu</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Open them from the Contents menu</translation>
    </message>
    <message>
        <source>a drop of water</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>a drop of water</translation>
    </message>
    <message>
        <source>magnified many million times:</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>magnified many million times:</translation>
    </message>
    <message>
        <source>molecules, always moving</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>molecules, always moving</translation>
    </message>
    <message>
        <source>Molecules vibrate about fixed places,</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Molecules vibrate about fixed places,</translation>
    </message>
    <message>
        <source>held by forces like springs</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>held by forces like springs</translation>
    </message>
    <message>
        <source>evaporating</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>evaporating</translation>
    </message>
    <message>
        <source>Close together, sliding past each other</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Close together, sliding past each other</translation>
    </message>
    <message>
        <source>Far apart, flying in straight lines</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Far apart, flying in straight lines</translation>
    </message>
    <message>
        <source>(green arrows: velocities)</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>(green arrows: velocities)</translation>
    </message>
    <message>
        <source>cold</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>cold</translation>
    </message>
    <message>
        <source>hot</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>hot</translation>
    </message>
    <message>
        <source>slow on average</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>slow on average</translation>
    </message>
    <message>
        <source>fast on average</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>fast on average</translation>
    </message>
    <message>
        <source>Temperature measures the mean</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Temperature measures the mean</translation>
    </message>
    <message>
        <source>kinetic energy of the molecules</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>kinetic energy of the molecules</translation>
    </message>
    <message>
        <source>Two molecules collide</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Two molecules collide</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>before</translation>
    </message>
    <message>
        <source>after</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>after</translation>
    </message>
    <message>
        <source>A molecule bounces off a wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>A molecule bounces off a wall</translation>
    </message>
    <message>
        <source>wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>wall</translation>
    </message>
    <message>
        <source>before the hit</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>before the hit</translation>
    </message>
    <message>
        <source>velocity v</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>velocity v</translation>
    </message>
    <message>
        <source>after the hit</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>after the hit</translation>
    </message>
    <message>
        <source>velocity -v</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>velocity -v</translation>
    </message>
    <message>
        <source>push on</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>push on</translation>
    </message>
    <message>
        <source>the wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>the wall</translation>
    </message>
    <message>
        <source>change of momentum:</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>change of momentum:</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>time</translation>
    </message>
    <message>
        <source>force on the wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>force on the wall</translation>
    </message>
    <message>
        <source>mean force</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>mean force</translation>
    </message>
    <message>
        <source>Each red spike is one hit: a short push.</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Each red spike is one hit: a short push.</translation>
    </message>
    <message>
        <source>The impulses added up and divided by</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>The impulses added up and divided by</translation>
    </message>
    <message>
        <source>the time give the mean force.</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>the time give the mean force.</translation>
    </message>
    <message>
        <source>left wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>left wall</translation>
    </message>
    <message>
        <source>right wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>right wall</translation>
    </message>
    <message>
        <source>top wall</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>top wall</translation>
    </message>
    <message>
        <source>Three samples of the gas inside</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Three samples of the gas inside</translation>
    </message>
    <message>
        <source>cold gas</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>cold gas</translation>
    </message>
    <message>
        <source>hot gas</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>hot gas</translation>
    </message>
    <message>
        <source>push</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>push</translation>
    </message>
    <message>
        <source>Faster molecules hit harder and more often</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Faster molecules hit harder and more often</translation>
    </message>
    <message>
        <source>red bars: the total pushes</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>red bars: the total pushes</translation>
    </message>
    <message>
        <source>&quot;&lt;Fhorizontal&gt;&quot; and &quot;&lt;Fvertical&gt;&quot;</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>&quot;&lt;Fhorizontal&gt;&quot; and &quot;&lt;Fvertical&gt;&quot;</translation>
    </message>
    <message>
        <source>The grid moves; the balloon seems to fly</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>The grid moves; the balloon seems to fly</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>cancel</translation>
    </message>
    <message>
        <source>on average</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>on average</translation>
    </message>
    <message>
        <source>air outside</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>air outside</translation>
    </message>
    <message>
        <source>gas inside</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>gas inside</translation>
    </message>
    <message>
        <source>wind</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>wind</translation>
    </message>
    <message>
        <source>lift-off</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>lift-off</translation>
    </message>
    <message>
        <source>It climbs and drifts with the air</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>It climbs and drifts with the air</translation>
    </message>
    <message>
        <source>Molecules move</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Molecules move</translation>
    </message>
    <message>
        <source>Hits give impulses</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Hits give impulses</translation>
    </message>
    <message>
        <source>Impulses make a force</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>Impulses make a force</translation>
    </message>
    <message>
        <source>The net force moves the balloon</source>
        <extracomment>A label in a page&apos;s picture.</extracomment>
        <translation>The net force moves the balloon</translation>
    </message>
</context>
</TS>
