// The Stars form: stars shown, enlarged, and the three magnitude cutoffs
// between the brightness classes.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"

// Shows the two switches and the three cutoffs that split magnitudes into four classes, from minus
// infinity (bright) to plus infinity (off), then edits them. The infinite ends are fixed text, not
// fields.
void StarsMenu()
{
    MenuParameters& m = menuParameters;
    SetTextCursor(1);
    WriteAt(4, 2, "Display Stars  :%s", YesNoText(m.displayStars));
    WriteAt(4, 4, "Enlarged Stars :%s", YesNoText(m.enlargedStars));
    WriteAt(11, 6, "The following values defines star Brightness/Size");
    WriteAt(4, 8, "Maximum Magnitude       :-INFINITY");
    WriteAt(36, 9, "<--- This Range is Bright/Large");
    WriteAt(4, 10, "First Magnitude Cutoff  :%+6.2lf", m.magnitudeCutoff1);
    WriteAt(36, 11, "<--- This Range is Medium/Medium");
    WriteAt(4, 12, "Second Magnitude Cutoff :%+6.2lf", m.magnitudeCutoff2);
    WriteAt(36, 13, "<--- This Range is Dim/Small");
    WriteAt(4, 14, "Third Magnitude Cutoff  :%+6.2lf", m.magnitudeCutoff3);
    WriteAt(36, 15, "<--- This Range is Black/Off");
    WriteAt(4, 16, "Minimum Magnitude       :+INFINITY");

    // Each field starts just after its label's colon. The 16-character "Display Stars  :" at
    // column 4 puts the switches at 20. The 25-character cutoff labels put the values at 29, six
    // wide to match %+6.2lf.
    const FormField fields[] = {
        YesNoField(20, 2, m.displayStars),
        YesNoField(20, 4, m.enlargedStars),
        RealField(29, 10, 6, m.magnitudeCutoff1),
        RealField(29, 12, 6, m.magnitudeCutoff2),
        RealField(29, 14, 6, m.magnitudeCutoff3),
    };
    RunFormFields(fields);
    SetTextCursor(0);
}
