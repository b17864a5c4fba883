/* TEMPORARY stand-ins: the refresh flag of the start-up and the annex
   module's edition switch, until their owners' versions are on main. */
int REFRESH_MODE = 0;

void Set_Standards_Edition(int edition)
{
    (void)edition;
}
