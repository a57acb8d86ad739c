// Brightness classes of the loaded stars, set before each sky display from
// the three magnitude cutoffs of the Stars form.
#include "catalog/starfile.h"
#include "frame/program.h"
#include "platform/console.h"

void PrepareStarClasses(StarRecord* list, double cutoff1, double cutoff2, double cutoff3,
                        int starsDisplayed) {
    platform::GotoXY(35, 12);
    platform::ConsoleWrite(" Standyby ...");
    if (!list) return;
    for (StarRecord* star = list->next; star; star = star->next) {
        star->screenX = -1;
        double m = star->magnitude;
        if (!starsDisplayed)
            star->displayClass = 14;
        else if (m < cutoff1)
            star->displayClass = 11;
        else if (m < cutoff2)
            star->displayClass = 12;
        else if (m < cutoff3)
            star->displayClass = 13;
        else
            star->displayClass = 14;
    }
}
