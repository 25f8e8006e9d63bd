import { Check, ChevronsUpDown, RotateCw } from 'lucide-react';
import { useOrganizations } from '../../core/query';
import type { Organization } from '@vantor/contract';
import { useWorkspaceStore, workspaceStore } from '../../core/workspace';
import {
  cx,
  DropdownContent,
  DropdownItem,
  DropdownLabel,
  DropdownMenu,
  DropdownSeparator,
  DropdownTrigger,
  focusRing,
  Skeleton,
  Tooltip,
} from '../../kit';

const NO_CREATION_REASON =
  'The API does not expose organization creation. An organization owner provisions new organizations.';

function LetterSquare({ name, size = 'md' }: { name: string | undefined; size?: 'sm' | 'md' }) {
  const letter = name?.trim().charAt(0).toUpperCase() || 'V';
  return (
    <span
      aria-hidden
      className={cx(
        'flex shrink-0 items-center justify-center rounded-md bg-accent-solid font-semibold text-white',
        size === 'md' ? 'size-7 text-sm' : 'size-5 text-2xs',
      )}
    >
      {letter}
    </span>
  );
}

/** What the switcher says about the current organization. */
function switcherLabel(
  current: Organization | undefined,
  state: { isPending: boolean; isError: boolean },
): string {
  if (current) return current.name;
  if (state.isError) return 'Organizations unavailable';
  if (state.isPending) return 'Loading organizations';
  return 'No organization';
}

/** The current organization, and the menu that switches to another. */
export function OrganizationSwitcher({ collapsed }: { collapsed: boolean }) {
  const query = useOrganizations();
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const organizations = query.data ?? [];
  const current =
    organizations.find((organization) => organization.id === organizationId) ?? organizations[0];
  const label = switcherLabel(current, query);
  const loading = query.isPending && !current;

  const trigger = (
    <DropdownTrigger
      aria-label={`Organization: ${label}. Switch organization`}
      className={cx(
        'flex h-10 w-full items-center gap-2.5 rounded-md text-left hover:bg-surface-2 data-[state=open]:bg-surface-2',
        collapsed ? 'justify-center' : 'px-1.5',
        focusRing,
      )}
    >
      <LetterSquare name={current?.name} />
      {!collapsed && (
        <>
          {loading ? (
            <Skeleton className="w-24!" />
          ) : (
            <span className="min-w-0 flex-1 truncate text-base font-semibold text-fg-strong">
              {label}
            </span>
          )}
          <ChevronsUpDown aria-hidden className="ml-auto size-3.5 shrink-0 text-fg-muted" />
        </>
      )}
    </DropdownTrigger>
  );

  return (
    <DropdownMenu>
      {collapsed ? (
        <Tooltip content={label} side="right">
          {trigger}
        </Tooltip>
      ) : (
        trigger
      )}
      <DropdownContent align="start" side={collapsed ? 'right' : 'bottom'} className="w-62">
        <DropdownLabel>Organizations</DropdownLabel>
        {query.isError && (
          <DropdownItem
            icon={<RotateCw />}
            onSelect={(event) => {
              event.preventDefault();
              void query.refetch();
            }}
          >
            Could not load — retry
          </DropdownItem>
        )}
        {query.isPending && (
          <div
            role="status"
            aria-label="Loading organizations"
            className="flex flex-col gap-2 px-2 py-1.5"
          >
            <Skeleton />
            <Skeleton className="w-2/3!" />
          </div>
        )}
        {organizations.map((organization) => (
          <DropdownItem
            key={organization.id}
            icon={<LetterSquare name={organization.name} size="sm" />}
            onSelect={() => workspaceStore.getState().selectOrganization(organization.id)}
          >
            <span className="flex items-center gap-2">
              <span className="min-w-0 flex-1 truncate">{organization.name}</span>
              {organization.id === current?.id && (
                <Check aria-label="Current organization" className="text-accent-text" />
              )}
            </span>
          </DropdownItem>
        ))}
        <DropdownSeparator />
        <Tooltip content={NO_CREATION_REASON} side="right">
          {/* A disabled item takes no pointer events, so the tooltip hangs on this wrapper. */}
          <div>
            <DropdownItem disabled shortcut="Owner only">
              New organization
            </DropdownItem>
          </div>
        </Tooltip>
      </DropdownContent>
    </DropdownMenu>
  );
}
