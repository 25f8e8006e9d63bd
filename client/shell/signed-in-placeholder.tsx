import { LogOut } from 'lucide-react';
import { useNavigate } from 'react-router';
import { useOrganizations } from '../core/query';
import { displayName } from '../core/records';
import { useAuthStore } from '../core/session';
import { useWorkspaceStore } from '../core/workspace';
import { Button } from './components';

/** The workspace line: which organization the resolution settled on, or how far it is. */
function WorkspaceLine() {
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const status = useWorkspaceStore((state) => state.status);
  const { data: organizations } = useOrganizations();
  const organization = organizations?.find((item) => item.id === organizationId);
  return (
    <p className="text-base text-fg-3">
      {organization ? `Organization: ${organization.name}` : `Workspace ${status}`}
    </p>
  );
}

/** Stands in for the application shell: who is signed in, where, and the way out. */
export function SignedInPlaceholder() {
  const user = useAuthStore((state) => state.user);
  const logout = useAuthStore((state) => state.logout);
  const navigate = useNavigate();
  return (
    <main className="flex h-full flex-col items-center justify-center gap-4 bg-app">
      <h1 className="text-2xl font-semibold text-fg-strong">
        {user ? displayName(user) : 'Signed in'}
      </h1>
      <WorkspaceLine />
      <Button
        leftIcon={<LogOut aria-hidden className="size-4" />}
        onClick={() => {
          logout();
          void navigate('/', { replace: true });
        }}
      >
        Sign out
      </Button>
    </main>
  );
}
