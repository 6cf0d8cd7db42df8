<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CollisionFiles</name>
    <message>
        <source>Save data</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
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
        <translation>body 1</translation>
    </message>
    <message>
        <source>body 2</source>
        <translation>body 2</translation>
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
        <translation>The mass of body 1 must be greater than 0.</translation>
    </message>
    <message>
        <source>The mass of body 2 must be greater than 0.</source>
        <translation>The mass of body 2 must be greater than 0.</translation>
    </message>
    <message>
        <source>The radius of body 1 must be greater than 0.</source>
        <translation>The radius of body 1 must be greater than 0.</translation>
    </message>
    <message>
        <source>The radius of body 2 must be greater than 0.</source>
        <translation>The radius of body 2 must be greater than 0.</translation>
    </message>
    <message>
        <source>Bodies are overlaping!</source>
        <translation>Bodies are overlapping!</translation>
    </message>
    <message>
        <source>x and y components of velocity are equal, thus leading to no collision.</source>
        <translation>x and y components of velocity are equal, thus leading to no collision.</translation>
    </message>
    <message>
        <source>Initial positions and velocities lead to increasing distance of bodies.</source>
        <translation>Initial positions and velocities lead to increasing distance of bodies.</translation>
    </message>
    <message>
        <source>x components of velocity are equal, thus leading to no collision.</source>
        <translation>x components of velocity are equal, thus leading to no collision.</translation>
    </message>
    <message>
        <source>Bodies are overlaping! Additionally, x components of velocity are equal, thus leading to no collision.</source>
        <translation>Bodies are overlapping! Additionally, x components of velocity are equal, thus leading to no collision.</translation>
    </message>
    <message>
        <source>y components of velocity are equal, thus leading to no collision.</source>
        <translation>y components of velocity are equal, thus leading to no collision.</translation>
    </message>
    <message>
        <source>Bodies are overlaping! Additionally, y components of velocity are equal, thus leading to no collision.</source>
        <translation>Bodies are overlapping! Additionally, y components of velocity are equal, thus leading to no collision.</translation>
    </message>
    <message>
        <source> Additionally, </source>
        <translation> Additionally, </translation>
    </message>
    <message>
        <source>Initial condition do not lead to a collision.</source>
        <translation>Initial conditions do not lead to a collision.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source> Please try again with different parameters by clicking on the button &quot;Options&quot;.</source>
        <translation> Please try again with different parameters by clicking on the button &quot;Options&quot;.</translation>
    </message>
</context>
<context>
    <name>CollisionOptionsControls</name>
    <message>
        <source>Parameters of Bodies</source>
        <translation>Parameters of Bodies</translation>
    </message>
    <message>
        <source>kgr</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>m/sec</source>
        <translation>m/sec</translation>
    </message>
    <message>
        <source>First body:</source>
        <translation>First body:</translation>
    </message>
    <message>
        <source>Second Body:</source>
        <translation>Second Body:</translation>
    </message>
    <message>
        <source>Graphs selection</source>
        <translation>Graphs selection</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Proportional Graphs</source>
        <translation>Proportional Graphs</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Πλάγια</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastic</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Coefficient of restitution: 1 elastic, 0 plastic</source>
        <translation>Coefficient of restitution: 1 elastic, 0 plastic</translation>
    </message>
    <message>
        <source>View vectors</source>
        <translation>View vectors</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>Mathematical Model</source>
        <translation>Mathematical Model</translation>
    </message>
    <message>
        <source>Linear Model</source>
        <translation>Linear Model</translation>
    </message>
    <message>
        <source>u=f(t), continuous</source>
        <translation>u=f(t), continuous</translation>
    </message>
    <message>
        <source>u=f(t), F=f(t), continuous</source>
        <translation>u=f(t), F=f(t), continuous</translation>
    </message>
    <message>
        <source>Color Selection</source>
        <translation>Color Selection</translation>
    </message>
    <message>
        <source>Body 1:</source>
        <translation>Body 1:</translation>
    </message>
    <message>
        <source>Body 2:</source>
        <translation>Body 2:</translation>
    </message>
    <message>
        <source>velocities:</source>
        <translation>velocities:</translation>
    </message>
    <message>
        <source>Forces:</source>
        <translation>Forces:</translation>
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
        <translation>KE%1 (J)</translation>
    </message>
    <message>
        <source>px total (kg·m/s)</source>
        <translation>px total (kg·m/s)</translation>
    </message>
    <message>
        <source>py total (kg·m/s)</source>
        <translation>py total (kg·m/s)</translation>
    </message>
    <message>
        <source>KE total (J)</source>
        <translation>KE total (J)</translation>
    </message>
</context>
<context>
    <name>CollisionResults</name>
    <message>
        <source>after</source>
        <translation>after</translation>
    </message>
    <message>
        <source>now</source>
        <translation>now</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>υx before (m/s)</source>
        <translation>υx before (m/s)</translation>
    </message>
    <message>
        <source>υy before (m/s)</source>
        <translation>υy before (m/s)</translation>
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
        <translation>px before (kg·m/s)</translation>
    </message>
    <message>
        <source>py before (kg·m/s)</source>
        <translation>py before (kg·m/s)</translation>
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
        <translation>KE before (J)</translation>
    </message>
    <message>
        <source>KE %1 (J)</source>
        <translation>KE %1 (J)</translation>
    </message>
    <message>
        <source>Results at t = %1 s, after the collision</source>
        <translation>Results at t = %1 s, after the collision</translation>
    </message>
    <message>
        <source>Results at t = %1 s</source>
        <translation>Results at t = %1 s</translation>
    </message>
    <message>
        <source>Body 1</source>
        <translation>Body 1</translation>
    </message>
    <message>
        <source>Body 2</source>
        <translation>Body 2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Δp total (kg·m/s)</source>
        <translation>Δp total (kg·m/s)</translation>
    </message>
    <message>
        <source>ΔKE total (J)</source>
        <translation>ΔKE total (J)</translation>
    </message>
    <message>
        <source>e measured</source>
        <translation>e measured</translation>
    </message>
    <message>
        <source> (set %1)</source>
        <translation> (set %1)</translation>
    </message>
    <message>
        <source>quantity,body 1,body 2,total</source>
        <translation>quantity,body 1,body 2,total</translation>
    </message>
    <message>
        <source>Δpx total (kg·m/s),,,</source>
        <translation>Δpx total (kg·m/s),,,</translation>
    </message>
    <message>
        <source>Δpy total (kg·m/s),,,</source>
        <translation>Δpy total (kg·m/s),,,</translation>
    </message>
    <message>
        <source>ΔKE total (J),,,</source>
        <translation>ΔKE total (J),,,</translation>
    </message>
    <message>
        <source>e measured,,,</source>
        <translation>e measured,,,</translation>
    </message>
    <message>
        <source>e set,,,</source>
        <translation>e set,,,</translation>
    </message>
</context>
<context>
    <name>CollisionScene</name>
    <message>
        <source>velocity</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>force</source>
        <translation>force</translation>
    </message>
    <message>
        <source>momentum</source>
        <translation>momentum</translation>
    </message>
    <message>
        <source>centre of mass</source>
        <translation>centre of mass</translation>
    </message>
</context>
<context>
    <name>CollisionWorksheet</name>
    <message>
        <source>mass m (kg)</source>
        <translation>mass m (kg)</translation>
    </message>
    <message>
        <source>radius R (m)</source>
        <translation>radius R (m)</translation>
    </message>
    <message>
        <source>start x (m)</source>
        <translation>start x (m)</translation>
    </message>
    <message>
        <source>start y (m)</source>
        <translation>start y (m)</translation>
    </message>
    <message>
        <source>velocity υx (m/s)</source>
        <translation>velocity υx (m/s)</translation>
    </message>
    <message>
        <source>velocity υy (m/s)</source>
        <translation>velocity υy (m/s)</translation>
    </message>
    <message>
        <source>elastic</source>
        <translation>elastic</translation>
    </message>
    <message>
        <source>plastic: the bodies stay together</source>
        <translation>plastic: the bodies stay together</translation>
    </message>
    <message>
        <source>partly elastic</source>
        <translation>partly elastic</translation>
    </message>
    <message>
        <source>Add the momenta of the two bodies before and after the collision. Is the total the same? Why?</source>
        <translation>Add the momenta of the two bodies before and after the collision. Is the total the same? Why?</translation>
    </message>
    <message>
        <source>How much kinetic energy did the bodies lose in the collision? What did it turn into?</source>
        <translation>How much kinetic energy did the bodies lose in the collision? What did it turn into?</translation>
    </message>
    <message>
        <source>In which directions do the bodies move after the collision? Draw their paths and measure the angle between them.</source>
        <translation>In which directions do the bodies move after the collision? Draw their paths and measure the angle between them.</translation>
    </message>
    <message>
        <source>Work out the velocities after the collision with V1=(2m2υ2+υ1(m1-m2))/mtot and V2=(2m1υ1+υ2(m2-m1))/mtot. Do they agree with the results?</source>
        <translation>Work out the velocities after the collision with V1=(2m2υ2+υ1(m1-m2))/mtot and V2=(2m1υ1+υ2(m2-m1))/mtot. Do they agree with the results?</translation>
    </message>
    <message>
        <source>Worksheet: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>The collision laboratory, unit %1, page %2 of the book</source>
        <translation>The collision laboratory, unit %1, page %2 of the book</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>1. The set-up</source>
        <translation>1. The set-up</translation>
    </message>
    <message>
        <source>Coefficient of restitution e = %1 (%2)</source>
        <translation>Coefficient of restitution e = %1 (%2)</translation>
    </message>
    <message>
        <source>The force while the bodies touch: %1</source>
        <translation>The force while the bodies touch: %1</translation>
    </message>
    <message>
        <source>On the screen</source>
        <translation>On the screen</translation>
    </message>
    <message>
        <source>2. Your prediction: before you press &quot;%1&quot;, work out the values after the collision</source>
        <translation>2. Your prediction: before you press &quot;%1&quot;, work out the values after the collision</translation>
    </message>
    <message>
        <source>3. The results</source>
        <translation>3. The results</translation>
    </message>
    <message>
        <source>3. The results: copy them from the screen after the run</source>
        <translation>3. The results: copy them from the screen after the run</translation>
    </message>
    <message>
        <source>4. Questions</source>
        <translation>4. Questions</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>VOZ Color Selection</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>CommandPanel</name>
    <message>
        <source>Exit introduction</source>
        <translation>Exit introduction</translation>
    </message>
    <message>
        <source>Go to previous unit</source>
        <translation>Go to previous unit</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Go to previous page</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Go to next page</translation>
    </message>
    <message>
        <source>Go to next unit</source>
        <translation>Go to next unit</translation>
    </message>
    <message>
        <source>Open the Microscopic View</source>
        <translation>Open the Microscopic View</translation>
    </message>
    <message>
        <source>Open the Macroscopic View</source>
        <translation>Open the Macroscopic View</translation>
    </message>
    <message>
        <source>Stop simulation</source>
        <translation>Stop simulation</translation>
    </message>
    <message>
        <source>Simulation of phenomenon</source>
        <translation>Simulation of phenomenon</translation>
    </message>
    <message>
        <source>Go to Unit and/or Page</source>
        <translation>Go to Unit and/or Page</translation>
    </message>
    <message>
        <source>Define collision parameters</source>
        <translation>Define collision parameters</translation>
    </message>
    <message>
        <source>Pause simulation</source>
        <translation>Pause simulation</translation>
    </message>
    <message>
        <source>Resume simulation</source>
        <translation>Resume simulation</translation>
    </message>
    <message>
        <source>Next snapshot of simulation process</source>
        <translation>Next snapshot of simulation process</translation>
    </message>
    <message>
        <source>Deactivate step by step simulation</source>
        <translation>Deactivate step by step simulation</translation>
    </message>
    <message>
        <source>Activate step by step simulation</source>
        <translation>Activate step by step simulation</translation>
    </message>
</context>
<context>
    <name>DriftDisplay</name>
    <message>
        <source>%1 squares up</source>
        <translation>%1 squares up</translation>
    </message>
    <message>
        <source>%1 squares down</source>
        <translation>%1 squares down</translation>
    </message>
    <message>
        <source>%1 to the right</source>
        <translation>%1 to the right</translation>
    </message>
    <message>
        <source>%1 to the left</source>
        <translation>%1 to the left</translation>
    </message>
    <message>
        <source>net force</source>
        <translation>net force</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>, not %1</source>
        <translation>, not %1</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2, not %3</source>
        <translation>must be a number from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>must be true or false, not %1</source>
        <translation>must be true or false, not %1</translation>
    </message>
    <message>
        <source>must be one of %1, not %2</source>
        <translation>must be one of %1, not %2</translation>
    </message>
    <message>
        <source>must be a list of 1 to %1 whole numbers from %2 to %3, in brackets [ ]</source>
        <translation>must be a list of 1 to %1 whole numbers from %2 to %3, in brackets [ ]</translation>
    </message>
    <message>
        <source>must be a group of fields in braces { }, not %1</source>
        <translation>must be a group of fields in braces { }, not %1</translation>
    </message>
    <message>
        <source>is no field of a Nimbulo experiment</source>
        <translation>is no field of a Nimbulo experiment</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>must be a page of the collision laboratory (unit 3, page 1 or 2), not unit %1, page %2</source>
        <translation>must be a page of the collision laboratory (unit 3, page 1 or 2), not unit %1, page %2</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2 (from %3 with drawing.downTo50K true)</source>
        <translation>must be a whole number from %1 to %2 (from %3 with drawing.downTo50K true)</translation>
    </message>
    <message>
        <source>must be a whole number of hundredths, such as 0.1 or 0.25, not %1</source>
        <translation>must be a whole number of hundredths, such as 0.1 or 0.25, not %1</translation>
    </message>
    <message>
        <source>The experiment was not opened: %1.</source>
        <translation>The experiment was not opened: %1.</translation>
    </message>
    <message>
        <source>The experiment was not opened: the field &quot;%1&quot; %2.</source>
        <translation>The experiment was not opened: the field &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB, far too large for an experiment</source>
        <translation>the file is larger than 1 MB, far too large for an experiment</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1 at character %2)</source>
        <translation>the file is damaged or cut short (%1 at character %2)</translation>
    </message>
    <message>
        <source>the file holds no group of fields in braces { }</source>
        <translation>the file holds no group of fields in braces { }</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;, not %2: this is no Nimbulo experiment</source>
        <translation>must be &quot;%1&quot;, not %2: this is no Nimbulo experiment</translation>
    </message>
    <message>
        <source>is %1: the file was written by a newer Nimbulo, and this one reads experiments up to version %2</source>
        <translation>is %1: the file was written by a newer Nimbulo, and this one reads experiments up to version %2</translation>
    </message>
    <message>
        <source>must be %1, the version of the experiments this program reads</source>
        <translation>must be %1, the version of the experiments this program reads</translation>
    </message>
    <message>
        <source>is missing, and so is &quot;gas&quot;: the file holds no experiment</source>
        <translation>is missing, and so is &quot;gas&quot;: the file holds no experiment</translation>
    </message>
</context>
<context>
    <name>ExperimentFiles</name>
    <message>
        <source>Nimbulo experiments (*.%1)</source>
        <translation>Nimbulo experiments (*.%1)</translation>
    </message>
    <message>
        <source>Open experiment</source>
        <translation>Open experiment</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Opened %1</translation>
    </message>
    <message>
        <source>Save experiment</source>
        <translation>Save experiment</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
</context>
<context>
    <name>ExperimentMenu</name>
    <message>
        <source>&amp;Experiment</source>
        <translation>&amp;Experiment</translation>
    </message>
    <message>
        <source>&amp;Open experiment...</source>
        <translation>&amp;Open experiment...</translation>
    </message>
    <message>
        <source>&amp;Save experiment...</source>
        <translation>&amp;Save experiment...</translation>
    </message>
    <message>
        <source>&amp;Print worksheet...</source>
        <translation>&amp;Print worksheet...</translation>
    </message>
    <message>
        <source>Worksheet as P&amp;DF...</source>
        <translation>Worksheet as P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Ready set-ups</source>
        <translation>&amp;Ready set-ups</translation>
    </message>
    <message>
        <source>There is no experiment open yet: open the laboratory (unit 3 of the book, pages 1 and 2) or the Microscopic View, or choose one of the ready set-ups.</source>
        <translation>There is no experiment open yet: open the laboratory (unit 3 of the book, pages 1 and 2) or the Microscopic View, or choose one of the ready set-ups.</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Ready set-up: %1</source>
        <translation>Ready set-up: %1</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>it is a pipe, not a file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>the file was not found</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself</source>
        <translation>it is a link that leads back to itself</translation>
    </message>
    <message>
        <source>the program may not read it</source>
        <translation>the program may not read it</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>ForceChart</name>
    <message>
        <source>the last %1 s</source>
        <translation>the last %1 s</translation>
    </message>
    <message>
        <source>now</source>
        <translation>now</translation>
    </message>
</context>
<context>
    <name>ForceFormat</name>
    <message>
        <source>units</source>
        <translation>units</translation>
    </message>
    <message>
        <source>in %1 s, %2 hits</source>
        <translation>in %1 s, %2 hits</translation>
    </message>
</context>
<context>
    <name>ForceMeasurement</name>
    <message>
        <source>T (K): &lt;Fleft&gt;, &lt;Fright&gt;, &lt;Ftop&gt;</source>
        <translation>T (K): &lt;Fleft&gt;, &lt;Fright&gt;, &lt;Ftop&gt;</translation>
    </message>
    <message>
        <source>k (per K): %1</source>
        <translation>k (per K): %1</translation>
    </message>
    <message>
        <source>T (K),Fleft (%1),error of Fleft (%1),hits on the left,Fright (%1),error of Fright (%1),hits on the right,Ftop (%1),error of Ftop (%1),hits on the top,time at T (s)</source>
        <translation>T (K),Fleft (%1),error of Fleft (%1),hits on the left,Fright (%1),error of Fright (%1),hits on the right,Ftop (%1),error of Ftop (%1),hits on the top,time at T (s)</translation>
    </message>
    <message>
        <source>k (%1 per K)</source>
        <translation>k (%1 per K)</translation>
    </message>
</context>
<context>
    <name>GlobDef</name>
    <message>
        <source>Are you sure you want to exit ?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Sorry, feature not yet implemented</source>
        <translation>Sorry, feature not yet implemented</translation>
    </message>
    <message>
        <source>Accept parameter values and exit</source>
        <translation>Accept parameter values and exit</translation>
    </message>
    <message>
        <source>Cancel changes and exit</source>
        <translation>Cancel changes and exit</translation>
    </message>
    <message>
        <source>Default values for all parameters</source>
        <translation>Default values for all parameters</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>Back to the page you read before (Alt+Left)</source>
        <translation>Back to the page you read before (Alt+Left)</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Forward again (Alt+Right)</translation>
    </message>
    <message>
        <source>The guide&apos;s first page</source>
        <translation>The guide&apos;s first page</translation>
    </message>
</context>
<context>
    <name>HelpSearch</name>
    <message>
        <source>Unit %1, Page %2</source>
        <translation>Unit %1, Page %2</translation>
    </message>
</context>
<context>
    <name>IntroductionControls</name>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Mass, velocity, momentum and kinetic energy before and after; select and copy</source>
        <translation>Mass, velocity, momentum and kinetic energy before and after; select and copy</translation>
    </message>
    <message>
        <source>&amp;Replay:</source>
        <translation>&amp;Replay:</translation>
    </message>
    <message>
        <source>Move through the recorded run (arrow keys, Home, End)</source>
        <translation>Move through the recorded run (arrow keys, Home, End)</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Save &amp;data…</translation>
    </message>
    <message>
        <source>Save the run, tick by tick, and the results table as CSV</source>
        <translation>Save the run, tick by tick, and the results table as CSV</translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Save the picture with its graphs as PNG</source>
        <translation>Save the picture with its graphs as PNG</translation>
    </message>
    <message>
        <source>&amp;Open set-up…</source>
        <translation>&amp;Open set-up…</translation>
    </message>
    <message>
        <source>Open an experiment saved as a file, or a ready set-up</source>
        <translation>Open an experiment saved as a file, or a ready set-up</translation>
    </message>
    <message>
        <source>Save set-&amp;up…</source>
        <translation>Save set-&amp;up…</translation>
    </message>
    <message>
        <source>Save this set-up of the laboratory as a file, to open it again</source>
        <translation>Save this set-up of the laboratory as a file, to open it again</translation>
    </message>
    <message>
        <source>Print &amp;worksheet…</source>
        <translation>Print &amp;worksheet…</translation>
    </message>
    <message>
        <source>Print a worksheet of this run for the pupils</source>
        <translation>Print a worksheet of this run for the pupils</translation>
    </message>
    <message>
        <source>Worksheet as PD&amp;F…</source>
        <translation>Worksheet as PD&amp;F…</translation>
    </message>
    <message>
        <source>Save the worksheet of this run as a PDF</source>
        <translation>Save the worksheet of this run as a PDF</translation>
    </message>
</context>
<context>
    <name>MDIMain</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Macroscopic View</source>
        <translation>Macroscopic View</translation>
    </message>
    <message>
        <source>Microscopic View of Gas</source>
        <translation>Microscopic View of Gas</translation>
    </message>
    <message>
        <source>Phyludo - The Nimbulon (Nimbulo)</source>
        <translation>Phyludo - The Nimbulon (Nimbulo)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Microscopic View</source>
        <translation>Microscopic View</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Search for...</source>
        <translation>Search for...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Stay on &amp;Top</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Simulation s&amp;peed</source>
        <translation>Simulation s&amp;peed</translation>
    </message>
</context>
<context>
    <name>MeasurementPlot</name>
    <message>
        <source>size of the mean force (%1)</source>
        <translation>size of the mean force (%1)</translation>
    </message>
    <message>
        <source>temperature (K)</source>
        <translation>temperature (K)</translation>
    </message>
    <message>
        <source>left wall</source>
        <translation>left wall</translation>
    </message>
    <message>
        <source>right wall</source>
        <translation>right wall</translation>
    </message>
    <message>
        <source>top wall</source>
        <translation>top wall</translation>
    </message>
    <message>
        <source>%1: k = %2 per K</source>
        <translation>%1: k = %2 per K</translation>
    </message>
</context>
<context>
    <name>MeasurementWorksheet</name>
    <message>
        <source>molecules&apos; mass m</source>
        <translation>molecules&apos; mass m</translation>
    </message>
    <message>
        <source>molecules&apos; radius R</source>
        <translation>molecules&apos; radius R</translation>
    </message>
    <message>
        <source>molecules in each sample</source>
        <translation>molecules in each sample</translation>
    </message>
    <message>
        <source>time step dt</source>
        <translation>time step dt</translation>
    </message>
    <message>
        <source>perturbation</source>
        <translation>perturbation</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>simulated time at each temperature (s)</source>
        <translation>simulated time at each temperature (s)</translation>
    </message>
    <message>
        <source>&lt;Fleft&gt;</source>
        <translation>&lt;Fleft&gt;</translation>
    </message>
    <message>
        <source>&lt;Fright&gt;</source>
        <translation>&lt;Fright&gt;</translation>
    </message>
    <message>
        <source>&lt;Ftop&gt;</source>
        <translation>&lt;Ftop&gt;</translation>
    </message>
    <message>
        <source>T (K)</source>
        <translation>T (K)</translation>
    </message>
    <message>
        <source>k (per K)</source>
        <translation>k (per K)</translation>
    </message>
    <message>
        <source>Does the force grow in proportion to the temperature in kelvin? Compare F(330 K) / F(290 K) with 330 / 290 = 1.14.</source>
        <translation>Does the force grow in proportion to the temperature in kelvin? Compare F(330 K) / F(290 K) with 330 / 290 = 1.14.</translation>
    </message>
    <message>
        <source>Why does a hotter gas push harder on the walls of its container?</source>
        <translation>Why does a hotter gas push harder on the walls of its container?</translation>
    </message>
    <message>
        <source>Worksheet: the force of a gas and its temperature</source>
        <translation>Worksheet: the force of a gas and its temperature</translation>
    </message>
    <message>
        <source>The Microscopic View&apos;s measurement: the mean force of the gas on each wall, at each temperature</source>
        <translation>The Microscopic View&apos;s measurement: the mean force of the gas on each wall, at each temperature</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>1. The gas</source>
        <translation>1. The gas</translation>
    </message>
    <message>
        <source>2. Your prediction of each mean force (%1)</source>
        <translation>2. Your prediction of each mean force (%1)</translation>
    </message>
    <message>
        <source>3. The measurement</source>
        <translation>3. The measurement</translation>
    </message>
    <message>
        <source>3. The measurement: copy it from the screen</source>
        <translation>3. The measurement: copy it from the screen</translation>
    </message>
    <message>
        <source>4. Questions</source>
        <translation>4. Questions</translation>
    </message>
</context>
<context>
    <name>MediaClip</name>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>The file is incomplete: it holds only %1 of its %2 bytes.</source>
        <translation>The file is incomplete: it holds only %1 of its %2 bytes.</translation>
    </message>
    <message>
        <source>The file is not a video clip this player can show.</source>
        <translation>The file is not a video clip this player can show.</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>The file may not be read.</translation>
    </message>
    <message>
        <source>The file could not be reached.</source>
        <translation>The file could not be reached.</translation>
    </message>
    <message>
        <source>The media player failed.</source>
        <translation>The media player failed.</translation>
    </message>
    <message>
        <source>Its pictures are %1×%2 pixels: there is nothing to show.</source>
        <translation>Its pictures are %1×%2 pixels: there is nothing to show.</translation>
    </message>
    <message>
        <source>Its pictures are %1×%2 pixels; this window shows clips of at most %3×%3.</source>
        <translation>Its pictures are %1×%2 pixels; this window shows clips of at most %3×%3.</translation>
    </message>
    <message>
        <source>Its pictures are %1×%2 pixels, too large for this computer&apos;s memory.</source>
        <translation>Its pictures are %1×%2 pixels, too large for this computer&apos;s memory.</translation>
    </message>
    <message>
        <source>Its pictures are stored in a form this window cannot show (%1).</source>
        <translation>Its pictures are stored in a form this window cannot show (%1).</translation>
    </message>
    <message>
        <source>Its pictures cannot be read from the player.</source>
        <translation>Its pictures cannot be read from the player.</translation>
    </message>
    <message>
        <source>Its decoded pictures hold fewer bytes than their size of %1×%2 pixels needs.</source>
        <translation>Its decoded pictures hold fewer bytes than their size of %1×%2 pixels needs.</translation>
    </message>
    <message>
        <source>There is not enough memory for its pictures.</source>
        <translation>There is not enough memory for its pictures.</translation>
    </message>
    <message>
        <source>The file is not a video clip this player can show: it holds no pictures.</source>
        <translation>The file is not a video clip this player can show: it holds no pictures.</translation>
    </message>
    <message>
        <source>It yields no picture: it cannot be shown.</source>
        <translation>It yields no picture: it cannot be shown.</translation>
    </message>
    <message>
        <source>It holds uncompressed 24-bit pictures, which the media player on this system cannot show.</source>
        <translation>It holds uncompressed 24-bit pictures, which the media player on this system cannot show.</translation>
    </message>
    <message>
        <source>The clip file is incomplete: it holds %1 of its %2 bytes, so only its beginning plays.</source>
        <translation>The clip file is incomplete: it holds %1 of its %2 bytes, so only its beginning plays.</translation>
    </message>
    <message>
        <source>The clip
%1
cannot be played:
no media player is available on this system.</source>
        <translation>The clip
%1
cannot be played:
no media player is available on this system.</translation>
    </message>
    <message>
        <source>The clip
%1
cannot be played:
%2</source>
        <translation>The clip
%1
cannot be played:
%2</translation>
    </message>
</context>
<context>
    <name>MicroViewControls</name>
    <message>
        <source>Left Wall</source>
        <translation>Left Wall</translation>
    </message>
    <message>
        <source>Right Wall</source>
        <translation>Right Wall</translation>
    </message>
    <message>
        <source>Top Wall</source>
        <translation>Top Wall</translation>
    </message>
    <message>
        <source>Microscopic view of gas molecules&apos; movement</source>
        <translation>Microscopic view of gas molecules&apos; movement</translation>
    </message>
    <message>
        <source>Calculations of Totals</source>
        <translation>Calculations of Totals</translation>
    </message>
    <message>
        <source>Left Wall Calculations</source>
        <translation>Left Wall Calculations</translation>
    </message>
    <message>
        <source>Top Wall Calculations</source>
        <translation>Top Wall Calculations</translation>
    </message>
    <message>
        <source>Right Wall Calculations</source>
        <translation>Right Wall Calculations</translation>
    </message>
    <message>
        <source>Current value of force on left wall</source>
        <translation>Current value of force on left wall</translation>
    </message>
    <message>
        <source>Current value of force on right wall</source>
        <translation>Current value of force on right wall</translation>
    </message>
    <message>
        <source>Mean value of force on left wall</source>
        <translation>Mean value of force on left wall</translation>
    </message>
    <message>
        <source>Mean value of force on right wall</source>
        <translation>Mean value of force on right wall</translation>
    </message>
    <message>
        <source>Current value of force on top wall</source>
        <translation>Current value of force on top wall</translation>
    </message>
    <message>
        <source>Mean value of force on top wall</source>
        <translation>Mean value of force on top wall</translation>
    </message>
    <message>
        <source>Mean value (in time) of horizontal force</source>
        <translation>Mean value (in time) of horizontal force</translation>
    </message>
    <message>
        <source>Mean value (in time) of vertical force</source>
        <translation>Mean value (in time) of vertical force</translation>
    </message>
    <message>
        <source>Molecules&apos; mass</source>
        <translation>Molecules&apos; mass</translation>
    </message>
    <message>
        <source>Molecules&apos; radius</source>
        <translation>Molecules&apos; radius</translation>
    </message>
    <message>
        <source>Temperature of sample (K)</source>
        <translation>Temperature of sample (K)</translation>
    </message>
    <message>
        <source>Time &quot;step&quot; of simulation</source>
        <translation>Time &quot;step&quot; of simulation</translation>
    </message>
    <message>
        <source># of columns of molecules</source>
        <translation># of columns of molecules</translation>
    </message>
    <message>
        <source># of rows of molecules</source>
        <translation># of rows of molecules</translation>
    </message>
    <message>
        <source>&quot;Compact&quot; molecules</source>
        <translation>&quot;Compact&quot; molecules</translation>
    </message>
    <message>
        <source>Check to draw solid molecules</source>
        <translation>Check to draw solid molecules</translation>
    </message>
    <message>
        <source>Random Draw  Color</source>
        <translation>Random Draw Color</translation>
    </message>
    <message>
        <source>Check to draw molecules in random colors</source>
        <translation>Check to draw molecules in random colors</translation>
    </message>
    <message>
        <source>Perturbation</source>
        <translation>Perturbation</translation>
    </message>
    <message>
        <source>Check to introduce perturbation in the molecules&apos; movement</source>
        <translation>Check to introduce perturbation in the molecules&apos; movement</translation>
    </message>
    <message>
        <source>Track movement</source>
        <translation>Track movement</translation>
    </message>
    <message>
        <source>Check to make molecules&apos; paths visible</source>
        <translation>Check to make molecules&apos; paths visible</translation>
    </message>
    <message>
        <source>Observe Molecule</source>
        <translation>Observe Molecule</translation>
    </message>
    <message>
        <source>Check to observe a single molecules of the sample</source>
        <translation>Check to observe a single molecule of the sample</translation>
    </message>
    <message>
        <source>Draw molecule distance</source>
        <translation>Draw molecule distance</translation>
    </message>
    <message>
        <source>Check to draw molecules&apos; current distance from lattice positions</source>
        <translation>Check to draw molecules&apos; current distance from lattice positions</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Draw Grid</translation>
    </message>
    <message>
        <source>Check to draw lattice grid</source>
        <translation>Check to draw lattice grid</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Click to exit</translation>
    </message>
    <message>
        <source>Click to restart calculations of mean force values</source>
        <translation>Click to restart calculations of mean force values</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>Simulation Speed</translation>
    </message>
    <message>
        <source>Click to run the simulation slowly, to follow single molecules</source>
        <translation>Click to run the simulation slowly, to follow single molecules</translation>
    </message>
    <message>
        <source>Click to run the simulation one step per picture shown</source>
        <translation>Click to run the simulation one step per picture shown</translation>
    </message>
    <message>
        <source>Click to run the simulation four times faster</source>
        <translation>Click to run the simulation four times faster</translation>
    </message>
    <message>
        <source>Click to run the simulation as fast as the computer can</source>
        <translation>Click to run the simulation as fast as the computer can</translation>
    </message>
    <message>
        <source>Macroscopic Movement</source>
        <translation>Macroscopic Movement</translation>
    </message>
    <message>
        <source>Macroscopic view of Nimbulo&apos;s direction of movement</source>
        <translation>Macroscopic view of Nimbulo&apos;s direction of movement</translation>
    </message>
    <message>
        <source>Vertical force indicator</source>
        <translation>Vertical force indicator</translation>
    </message>
    <message>
        <source>Horizontal force indicator</source>
        <translation>Horizontal force indicator</translation>
    </message>
    <message>
        <source>Click to pause simulation</source>
        <translation>Click to pause simulation</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Click to begin simulation</source>
        <translation>Click to begin simulation</translation>
    </message>
    <message>
        <source>Force on the left wall in time: a spike for each hit, the mean and its error, the force kinetic theory predicts (dashed) and, on the right, the force now</source>
        <translation>Force on the left wall in time: a spike for each hit, the mean and its error, the force kinetic theory predicts (dashed) and, on the right, the force now</translation>
    </message>
    <message>
        <source>Force on the right wall in time: a spike for each hit, the mean and its error, the force kinetic theory predicts (dashed) and, on the right, the force now</source>
        <translation>Force on the right wall in time: a spike for each hit, the mean and its error, the force kinetic theory predicts (dashed) and, on the right, the force now</translation>
    </message>
    <message>
        <source>Force on the top wall in time: a spike for each hit, the mean and its error and, on the right, the force now</source>
        <translation>Force on the top wall in time: a spike for each hit, the mean and its error and, on the right, the force now</translation>
    </message>
    <message>
        <source>Down to 50 K</source>
        <translation>Down to 50 K</translation>
    </message>
    <message>
        <source>Check to let the temperature go down to 50 K, below the boiling point (200 K) and the melting point (100 K)</source>
        <translation>Check to let the temperature go down to 50 K, below the boiling point (200 K) and the melting point (100 K)</translation>
    </message>
    <message>
        <source>Measure...</source>
        <translation>Measure...</translation>
    </message>
    <message>
        <source>Click to measure the mean force on each wall at a list of temperatures</source>
        <translation>Click to measure the mean force on each wall at a list of temperatures</translation>
    </message>
    <message>
        <source>The net force on the balloon, and the way it has moved since the history was cleared</source>
        <translation>The net force on the balloon, and the way it has moved since the history was cleared</translation>
    </message>
    <message>
        <source>&amp;Open set-up...</source>
        <translation>&amp;Open set-up...</translation>
    </message>
    <message>
        <source>Click to open an experiment saved as a file, or a ready set-up</source>
        <translation>Click to open an experiment saved as a file, or a ready set-up</translation>
    </message>
    <message>
        <source>Save set-&amp;up...</source>
        <translation>Save set-&amp;up...</translation>
    </message>
    <message>
        <source>Click to save these settings as a file, to open them again</source>
        <translation>Click to save these settings as a file, to open them again</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Size</translation>
    </message>
</context>
<context>
    <name>OptionsRows</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>Default values</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>There is no picture named &quot;%1&quot;.</source>
        <translation>There is no picture named &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ParticleDemo</name>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>it is %1×%2 pixels, larger than the %3×%3 the program shows</source>
        <translation>it is %1×%2 pixels, larger than the %3×%3 the program shows</translation>
    </message>
    <message>
        <source>it is not a picture the program can read</source>
        <translation>it is not a picture the program can read</translation>
    </message>
    <message>
        <source>its picture data is damaged</source>
        <translation>its picture data is damaged</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown: %2. The demonstration runs on a plain background.</source>
        <translation>The picture &quot;%1&quot; cannot be shown: %2. The demonstration runs on a plain background.</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <source>As designed</source>
        <translation>As designed</translation>
    </message>
</context>
<context>
    <name>ReadySetUps</name>
    <message>
        <source>Equal masses, head-on</source>
        <translation>Equal masses, head-on</translation>
    </message>
    <message>
        <source>A heavy body hits a light one</source>
        <translation>A heavy body hits a light one</translation>
    </message>
    <message>
        <source>A light body hits a heavy one</source>
        <translation>A light body hits a heavy one</translation>
    </message>
    <message>
        <source>Plastic collision (e = 0)</source>
        <translation>Plastic collision (e = 0)</translation>
    </message>
    <message>
        <source>Partly elastic collision (e = 0.5)</source>
        <translation>Partly elastic collision (e = 0.5)</translation>
    </message>
    <message>
        <source>Oblique collision at 30°</source>
        <translation>Oblique collision at 30°</translation>
    </message>
    <message>
        <source>Cold and hot gas (290 K and 330 K)</source>
        <translation>Cold and hot gas (290 K and 330 K)</translation>
    </message>
    <message>
        <source>the ready set-up is missing from the program</source>
        <translation>the ready set-up is missing from the program</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Could not save &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the data could not be written</source>
        <translation>the data could not be written</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>the folder cannot be written</translation>
    </message>
    <message>
        <source>the folder was not found</source>
        <translation>the folder was not found</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>the file cannot be written (%1)</translation>
    </message>
    <message>
        <source>the program may not change it</source>
        <translation>the program may not change it</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Type a word and press Enter.</source>
        <translation>Type a word and press Enter.</translation>
    </message>
    <message>
        <source>No page of the guide or the book contains “%1”.</source>
        <translation>No page of the guide or the book contains “%1”.</translation>
    </message>
    <message>
        <source>Search the guide and the book</source>
        <translation>Search the guide and the book</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Word:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Type a word, then press Enter</source>
        <translation>Type a word, then press Enter</translation>
    </message>
    <message>
        <source>Double-click a page, or press Enter, to open it</source>
        <translation>Double-click a page, or press Enter, to open it</translation>
    </message>
</context>
<context>
    <name>SimulationSpeed</name>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Read the book</source>
        <translation>Read the book</translation>
    </message>
    <message>
        <source>Watch the molecules</source>
        <translation>Watch the molecules</translation>
    </message>
    <message>
        <source>Watch the balloon fly</source>
        <translation>Watch the balloon fly</translation>
    </message>
    <message>
        <source>Why does a hot-air balloon rise and drift?</source>
        <translation>Why does a hot-air balloon rise and drift?</translation>
    </message>
    <message>
        <source>Where to start</source>
        <translation>Where to start</translation>
    </message>
    <message>
        <source>Opens the user guide at its first page</source>
        <translation>Opens the user guide at its first page</translation>
    </message>
</context>
<context>
    <name>WallForceStats</name>
    <message>
        <source>Fleft = %1</source>
        <translation>Fleft = %1</translation>
    </message>
    <message>
        <source>Fright = %1</source>
        <translation>Fright = %1</translation>
    </message>
    <message>
        <source>Ftop = %1</source>
        <translation>Ftop = %1</translation>
    </message>
    <message>
        <source>&lt;Fleft&gt; = %1</source>
        <translation>&lt;Fleft&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Fright&gt; = %1</source>
        <translation>&lt;Fright&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Ftop&gt; = %1</source>
        <translation>&lt;Ftop&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Fhorizontal&gt; = %1</source>
        <translation>&lt;Fhorizontal&gt; = %1</translation>
    </message>
    <message>
        <source>&lt;Fvertical&gt; = %1</source>
        <translation>&lt;Fvertical&gt; = %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinting</name>
    <message>
        <source>Save the worksheet as PDF</source>
        <translation>Save the worksheet as PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>The worksheet could not be printed on %1.</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>The worksheet went to the printer %1</source>
        <translation>The worksheet went to the printer %1</translation>
    </message>
    <message>
        <source>No printer is set up: save the worksheet as PDF</source>
        <translation>No printer is set up: save the worksheet as PDF</translation>
    </message>
</context>
<context>
    <name>frmCollisionOptions</name>
    <message>
        <source>Παράμετροι Ελαστικής Κρούσης</source>
        <translation>Elastic Collision Parameters</translation>
    </message>
    <message>
        <source>Κατηγοριοποίηση Κρούσεων</source>
        <translation>Kinds of Collision</translation>
    </message>
    <message>
        <source>The Nimbulon - A Phyludic game</source>
        <translation>The Nimbulon - A Phyludic game</translation>
    </message>
    <message>
        <source>Παράμετροι κρούσης</source>
        <translation>Collision parameters</translation>
    </message>
    <message>
        <source>Επιλογή Γραφικών Παραστάσεων</source>
        <translation>Choice of graphs</translation>
    </message>
    <message>
        <source>Διακόπτες Απεικόνισης Διανυσμάτων</source>
        <translation>Switches for showing vectors</translation>
    </message>
    <message>
        <source>Επιλογές Μαθηματικού Μοντέλου Δυνάμεων που αναπτύσσονται κατά την κρούση</source>
        <translation>Choice of the mathematical model of the forces acting during the collision</translation>
    </message>
    <message>
        <source>Επιλογές Χρωματικής Απεικόνισης</source>
        <translation>Choice of colours</translation>
    </message>
    <message>
        <source>Έλεγχος γραφικής παράστασης μετατοπίσεων</source>
        <translation>Show the graph of displacements</translation>
    </message>
    <message>
        <source>Έλεγχος γραφικής παράστασης ταχυτήτων</source>
        <translation>Show the graph of velocities</translation>
    </message>
    <message>
        <source>Έλεγχος γραφικής παράστασης δυνάμεων</source>
        <translation>Show the graph of forces</translation>
    </message>
    <message>
        <source>Διατήρηση αναλογίας αξόνων γραφικών παραστάσεων</source>
        <translation>Keep the graphs&apos; axes in proportion</translation>
    </message>
    <message>
        <source>Έλεγχος απεικόνισης δυνάμεων</source>
        <translation>Show the force vectors</translation>
    </message>
    <message>
        <source>Έλεγχος απεικόνισης ταχυτήτων</source>
        <translation>Show the velocity vectors</translation>
    </message>
    <message>
        <source>Γραμμική προσέγγιση συναρτήσεων ταχύτητας/δύναμης</source>
        <translation>Linear approximation of velocity and force against time</translation>
    </message>
    <message>
        <source>Συνέχεια Συνάρτησης Ταχύτητας</source>
        <translation>Velocity continuous in time</translation>
    </message>
    <message>
        <source>Συνέχεια Συνάρτησης Ταχύτητας/Δύναμης</source>
        <translation>Velocity and force continuous in time</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 1ου σώματος</source>
        <translation>Choose the colour of body 1</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 2ου σώματος</source>
        <translation>Choose the colour of body 2</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος διανυσμάτων ταχύτητας</source>
        <translation>Choose the colour of the velocity vectors</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος διανυσμάτων δύναμης</source>
        <translation>Choose the colour of the force vectors</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 1ου σώματος</source>
        <translation>Current colour of body 1</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 2ου σώματος</source>
        <translation>Current colour of body 2</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα διανυσμάτων ταχύτητας</source>
        <translation>Current colour of the velocity vectors</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα διανυσμάτων δύναμης</source>
        <translation>Current colour of the force vectors</translation>
    </message>
    <message>
        <source>Μάζα %1ου σώματος</source>
        <translation>Mass of body %1</translation>
    </message>
    <message>
        <source>Ακτίνα %1ου σώματος</source>
        <translation>Radius of body %1</translation>
    </message>
    <message>
        <source>Αρχική θέση (x-άξονας) %1ου σώματος</source>
        <translation>Initial position (x axis) of body %1</translation>
    </message>
    <message>
        <source>Αρχική θέση (y-άξονας) %1ου σώματος</source>
        <translation>Initial position (y axis) of body %1</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον x-άξονα</source>
        <translation>Velocity of body %1 along the x axis</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον y-άξονα</source>
        <translation>Velocity of body %1 along the y axis</translation>
    </message>
    <message>
        <source>Μάζα %1ου σώματος (σε kgr)</source>
        <translation>Mass of body %1 (in kg)</translation>
    </message>
    <message>
        <source>Ακτίνα %1ου σώματος (σε m)</source>
        <translation>Radius of body %1 (in m)</translation>
    </message>
    <message>
        <source>Αρχική θέση (x-άξονας) %1ου σώματος (σε m)</source>
        <translation>Initial position (x axis) of body %1 (in m)</translation>
    </message>
    <message>
        <source>Αρχική θέση (y-άξονας) %1ου σώματος (σε m)</source>
        <translation>Initial position (y axis) of body %1 (in m)</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον x-άξονα (σε m/sec)</source>
        <translation>Velocity of body %1 along the x axis (in m/s)</translation>
    </message>
    <message>
        <source>Ταχύτητα %1ου σώματος στον y-άξονα (σε m/sec)</source>
        <translation>Velocity of body %1 along the y axis (in m/s)</translation>
    </message>
    <message>
        <source>Εισαγωγή μάζας %1ου σώματος (0,%2]</source>
        <translation>Enter the mass of body %1 (0,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή ακτίνας %1ου σώματος (0,%2]</source>
        <translation>Enter the radius of body %1 (0,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή αρχικής θέσης (x-άξονας) %1ου σώματος [-%2,%2]</source>
        <translation>Enter the initial position (x axis) of body %1 [-%2,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή αρχικής θέσης (y-άξονας) %1ου σώματος [-%2,%2]</source>
        <translation>Enter the initial position (y axis) of body %1 [-%2,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή ταχύτητας %1ου σώματος στον x-άξονα [-%2,%2]</source>
        <translation>Enter the velocity of body %1 along the x axis [-%2,%2]</translation>
    </message>
    <message>
        <source>Εισαγωγή ταχύτητας %1ου σώματος στον y-άξονα [-%2,%2]</source>
        <translation>Enter the velocity of body %1 along the y axis [-%2,%2]</translation>
    </message>
    <message>
        <source>Συντελεστής αποκατάστασης e</source>
        <translation>Coefficient of restitution e</translation>
    </message>
    <message>
        <source>Εισαγωγή συντελεστή αποκατάστασης e [0,1]: 1 ελαστική, 0 πλαστική κρούση</source>
        <translation>Enter the coefficient of restitution e [0,1]: 1 elastic, 0 plastic collision</translation>
    </message>
    <message>
        <source>Κεντρική κρούση: έτοιμη διάταξη</source>
        <translation>Central collision: a ready set-up</translation>
    </message>
    <message>
        <source>Πλάγια κρούση: έτοιμη διάταξη</source>
        <translation>Oblique collision: a ready set-up</translation>
    </message>
    <message>
        <source>Ελαστική κρούση (e=1)</source>
        <translation>Elastic collision (e=1)</translation>
    </message>
    <message>
        <source>Πλαστική κρούση (e=0)</source>
        <translation>Plastic collision (e=0)</translation>
    </message>
</context>
<context>
    <name>frmIdentify</name>
    <message>
        <source>The Phyludo Series</source>
        <translation>The Phyludo Series</translation>
    </message>
    <message>
        <source>Physics through Play</source>
        <translation>Physics through Play</translation>
    </message>
    <message>
        <source>Nimbulon (Nimbulo)</source>
        <translation>Nimbulon (Nimbulo)</translation>
    </message>
    <message>
        <source>Simulation Program</source>
        <translation>Simulation Program</translation>
    </message>
    <message>
        <source>Why a Hot-Air Balloon Drifts</source>
        <translation>Why a Hot-Air Balloon Drifts</translation>
    </message>
    <message>
        <source>Nimbulo project</source>
        <translation>Nimbulo project</translation>
    </message>
    <message>
        <source>Version 1.0 - 2025</source>
        <translation>Version 1.0 - 2025</translation>
    </message>
    <message>
        <source>For Pupils and Teachers</source>
        <translation>For Pupils and Teachers</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Total physical memory: %1KB</source>
        <translation>Total physical memory: %1KB</translation>
    </message>
    <message>
        <source>Available physical memory: %1KB</source>
        <translation>Available physical memory: %1KB</translation>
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
        <translation>Total physical memory: %1</translation>
    </message>
    <message>
        <source>Available physical memory: %1</source>
        <translation>Available physical memory: %1</translation>
    </message>
</context>
<context>
    <name>frmIntroduction</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>The Nimbulon - A Phyludic game</source>
        <translation>The Nimbulon - A Phyludic game</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>select unit</source>
        <translation>select unit</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>Select page</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Select Unit</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Select Page</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Results: mass, velocity, momentum and kinetic energy before and after the collision</source>
        <translation>Results: mass, velocity, momentum and kinetic energy before and after the collision</translation>
    </message>
    <message>
        <source>Replay the recorded run (arrow keys, Home, End)</source>
        <translation>Replay the recorded run (arrow keys, Home, End)</translation>
    </message>
    <message>
        <source>Save the run and the results table as CSV</source>
        <translation>Save the run and the results table as CSV</translation>
    </message>
    <message>
        <source>Save the picture with its graphs as PNG</source>
        <translation>Save the picture with its graphs as PNG</translation>
    </message>
    <message>
        <source>Simulation Results</source>
        <translation>Simulation Results</translation>
    </message>
    <message>
        <source>The worksheet shows a whole run: print it when the run has ended, or before it starts.</source>
        <translation>The worksheet shows a whole run: print it when the run has ended, or before it starts.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Worksheet</translation>
    </message>
</context>
<context>
    <name>frmLGOptions</name>
    <message>
        <source>Parameters of Gas Molecules</source>
        <translation>Parameters of Gas Molecules</translation>
    </message>
    <message>
        <source># of rows</source>
        <translation># of rows</translation>
    </message>
    <message>
        <source># of columns</source>
        <translation># of columns</translation>
    </message>
    <message>
        <source>First kind:</source>
        <translation>First kind:</translation>
    </message>
    <message>
        <source>Second kind:</source>
        <translation>Second kind:</translation>
    </message>
    <message>
        <source>Πλήθος σειρών μορίων</source>
        <translation>Number of rows of molecules</translation>
    </message>
    <message>
        <source>Πλήθος στηλών μορίων</source>
        <translation>Number of columns of molecules</translation>
    </message>
    <message>
        <source>Εισαγωγή πλήθους σειρών μορίων (1,%1]</source>
        <translation>Enter the number of rows of molecules (1,%1]</translation>
    </message>
    <message>
        <source>Εισαγωγή πλήθους στηλών μορίων (1,%1]</source>
        <translation>Enter the number of columns of molecules (1,%1]</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 1ης ομάδας μορίων</source>
        <translation>Choose the colour of the first kind of molecules</translation>
    </message>
    <message>
        <source>Επιλογή χρώματος 2ης ομάδας μορίων</source>
        <translation>Choose the colour of the second kind of molecules</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 1ης ομάδας μορίων</source>
        <translation>Current colour of the first kind of molecules</translation>
    </message>
    <message>
        <source>Τρέχον χρώμα 2ης ομάδας μορίων</source>
        <translation>Current colour of the second kind of molecules</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <translation>1 to 6</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 to 5</translation>
    </message>
</context>
<context>
    <name>frmMacroView</name>
    <message>
        <source>Macroscopic View</source>
        <translation>Macroscopic View</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>One frame back (Left arrow)</source>
        <translation>One frame back (Left arrow)</translation>
    </message>
    <message>
        <source>One frame forward (Right arrow)</source>
        <translation>One frame forward (Right arrow)</translation>
    </message>
    <message>
        <source>Where the film is: drag to move through it</source>
        <translation>Where the film is: drag to move through it</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>One frame back</source>
        <translation>One frame back</translation>
    </message>
    <message>
        <source>One frame forward</source>
        <translation>One frame forward</translation>
    </message>
    <message>
        <source>The film</source>
        <translation>The film</translation>
    </message>
    <message>
        <source>Position in the film</source>
        <translation>Position in the film</translation>
    </message>
</context>
<context>
    <name>frmMeasure</name>
    <message>
        <source>Measure the force against the temperature</source>
        <translation>Measure the force against the temperature</translation>
    </message>
    <message>
        <source>Temperatures (K):</source>
        <translation>Temperatures (K):</translation>
    </message>
    <message>
        <source>The temperatures to measure at, in kelvin, with commas between</source>
        <translation>The temperatures to measure at, in kelvin, with commas between</translation>
    </message>
    <message>
        <source>Simulated time at each (s):</source>
        <translation>Simulated time at each (s):</translation>
    </message>
    <message>
        <source>Seconds of simulated time the gas runs at each temperature</source>
        <translation>Seconds of simulated time the gas runs at each temperature</translation>
    </message>
    <message>
        <source>The mean force on each wall against the temperature, with its error, and the best line through 0</source>
        <translation>The mean force on each wall against the temperature, with its error, and the best line through 0</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Save table...</source>
        <translation>Save table...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Click to run the gas at each temperature and measure the forces</source>
        <translation>Click to run the gas at each temperature and measure the forces</translation>
    </message>
    <message>
        <source>Click to stop the measurement, keeping the temperatures measured so far</source>
        <translation>Click to stop the measurement, keeping the temperatures measured so far</translation>
    </message>
    <message>
        <source>Click to save the table as comma-separated values</source>
        <translation>Click to save the table as comma-separated values</translation>
    </message>
    <message>
        <source>Click to close this window</source>
        <translation>Click to close this window</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Measuring at %1 K...</source>
        <translation>Measuring at %1 K...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>forces and temperatures.csv</source>
        <translation>forces and temperatures.csv</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Print worksheet...</source>
        <translation>Print worksheet...</translation>
    </message>
    <message>
        <source>Worksheet as PDF...</source>
        <translation>Worksheet as PDF...</translation>
    </message>
    <message>
        <source>Click to print a worksheet of the measurement for the pupils</source>
        <translation>Click to print a worksheet of the measurement for the pupils</translation>
    </message>
    <message>
        <source>Click to save the worksheet of the measurement as a PDF</source>
        <translation>Click to save the worksheet of the measurement as a PDF</translation>
    </message>
</context>
<context>
    <name>frmMicroView</name>
    <message>
        <source>Microscopic View of Gas</source>
        <translation>Microscopic View of Gas</translation>
    </message>
</context>
</TS>
