<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>hw::gui::ComparisonActions</name>
    <message>
        <source>Co&amp;mpare with…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with &amp;parents…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::DocumentActions</name>
    <message>
        <source>new V&amp;1 genome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new V&amp;2 genome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::EditActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;header of selected genes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock selected genes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock selected genes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::EggActions</name>
    <message>
        <source>Make e&amp;gg…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::FamilyActions</name>
    <message>
        <source>Open &amp;folder…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::HelpActions</name>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::MainMenus</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mutations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::MainWindow</name>
    <message>
        <source>unnamed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::NotesActions</name>
    <message>
        <source>Open no&amp;tes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save not&amp;es</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve notes as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gene &amp;notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::OptionsActions</name>
    <message>
        <source>&amp;Advanced mode always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hex edit always</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hw::gui::ViewActions</name>
    <message>
        <source>List by gene &amp;type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List by file &amp;order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List by or&amp;gan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hemicals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chec&amp;k genome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
