<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Batch</name>
    <message>
        <source>Patternland 5.x Warp (*.PWA)|*.PWA|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland 5.x Weft (*.PWE)|*.PWE|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland 5.x Color Palette (*.PCL)|*.PCL|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland 5.x Weaving Title (*.PTL)|*.PTL|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Patternland Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Weaving Title File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland can save the warp, weft, color palette and weaving title information in separate files.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland saves the weaving title as separate file.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane has found the following files that appear to go with %1. Please confirm that you want these files used while converting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane has found the following title file that appears to go with %1. Please confirm that you want to use this file while converting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Korvane cannot load a file from a directory where the path &amp; filename are over 2000 characters long. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: An unknown error occoured while trying to select the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select a %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist or cannot be opened.<byte value="xd"/>Please select a different file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching file found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this dialog again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWV output not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> will be converted now, but it is also in your &quot;Files to Convert&quot; list.<byte value="xd"/>If you leave the file in the list it will be converted again.<byte value="xd"/>Do you want to remove it from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipping file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: You have selected too many files. <byte value="xd"/>Please select fewer files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: An unknown error occurred while trying to add the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove all selected files from the conversion list.<byte value="xd"/>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove all files from the conversion list.<byte value="xd"/>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name for the output file.  Do not enter a file extension, Korvane will automatically add the correct file extenstion for the selected output format. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output directory does not exist, skipping file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>This file already exists.<byte value="xd"/>Replace Existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Unknown error deleting file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO|Fiberworks 3.x Files (*.DES)|*.DES|Patternland 5.x Files (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|Korvane 1.0 Files (*.WV)|*.WV|WIF 1.1 Files (*.WIF)|*.WIF|Fiberworks PCW 4.x Files (*.DTX)|*.DTX|WeavePoint Files (*.WPO)|*.WPO|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Not a valid DES file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not a supported file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid WV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect WIF Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that does not contain a valid [WEAVING] Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that contains more that 64 Treadles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane cannot convert a WIF file that has multiple treadles pressed for a weft thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error reading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error writing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ... Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Converting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Weaving information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Tie Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Color Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Color Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Weaving Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Tie Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Weaving description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Weaving Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Weaving Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading weaving description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::CompanionDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1 file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::HelpBrowserWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Korvane Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::HelpDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::OutputFields</name>
    <message>
        <source>Error: An unknown error has occoured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::PreviewLoader</name>
    <message>
        <source>This file holds %1 drafts; the preview shows draft 1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::PreviewPane</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The draft of the selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file to see its draft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview waits until the conversion ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 × %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2 ends, %3 picks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no treadles (lift plan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 treadles used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends, %2 picks, %3 of %4 shafts used, %5, %6 colours used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Weaving File Conversion Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Korvane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane is provided as is, without warranty of any kind. Keep a copy of your original drafts, and check every converted draft before you weave from it: formats differ in what they can hold, and Korvane may shorten or leave out what a format cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copyrights...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Korvane Homepage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open your default web browser.<byte value="xd"/>
Please make sure it is correctly installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmCopyright</name>
    <message>
        <source>Copyright Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland and its weaving file formats PWV, PWE and PWA are the property of their owner and are protected by copyright. Korvane reads and writes these formats only so that weavers can move their own drafts between programs; it is not made, approved or supported by the owner of Patternland.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiberworks PCW and its DES draft file format are the property of their owner and are protected by copyright. Korvane reads and writes DES files only so that weavers can move their own drafts between programs; it is not made, approved or supported by the owner of Fiberworks PCW.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WIF format (Weaving Information File) belongs to its authors, who published it so that every weaving program may read and write it. Korvane follows the published format; it is not made, approved or supported by its authors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmEditDescription</name>
    <message>
        <source>Edit Weaving Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Fiberworks DES format is limited to 28 characters for the weaving description.  The description for %1 is longer than 28 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmGetFilename</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmKRVXMain</name>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin &amp;Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after the current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lvwFiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to Convert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files to convert. Delete removes the selected files, the menu key opens their commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected files have not been converted.<byte value="xd"/>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after this file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the draft of the selected file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmPCW3Select</name>
    <message>
        <source>Select Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmPrefs</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiberworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiberworks Import/Export Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patternland Import/Export Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIF Import/Export Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Output &amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Output &amp;Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt For &amp;Output Filenames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Before Overwriting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Description When Exporting DES If Text Is Too Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warn If Color Palette May Cause Display Problems In Fiberworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prompt For All Files When Importing PWA And PWE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt For P&amp;TL File When Importing PWV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read WIF files from other programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write WIF for other programs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmProp</name>
    <message>
        <source>[File] Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output &amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output &amp;Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmWarnDESPaletteFix</name>
    <message>
        <source>DES Color Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weaving you are converting has a color palette that redefines colors 7 and 8 (used for menus in the DOS version of Fiberworks). This palette may cause display problems when you load the file into the DOS version of Fiberworks. Do you want to reset the two colors below to white and black?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Color #7 (Normally White) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Color #8 (Normally Black):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
