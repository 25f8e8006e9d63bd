import { Laptop, LogOut } from 'lucide-react';
import { settingsStore, useSettingsStore } from '../../../core/stores';
import {
  Button,
  DataCell,
  DataRow,
  DataRowHeader,
  DataTable,
  Pill,
  ReasonTooltip,
  RelativeTime,
  type DataColumn,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { onlyCurrentSession } from './security-rules';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Device', width: 'w-[44%]' },
  { label: 'IP address' },
  { label: 'Last seen', width: 'w-28' },
  { label: 'Actions', width: 'w-24', align: 'end' },
];

const updateSessions = settingsStore.getState().updateList;

export function SessionsCard() {
  const sessions = useSettingsStore((state) => state.sessions);
  const others = sessions.filter((session) => !session.current).length;
  return (
    <SettingsCard
      title="Active sessions"
      description="Every device holding a valid refresh token for your account."
      flush
      actions={
        <Button
          size="sm"
          leftIcon={<LogOut className="size-3.5" />}
          disabled={others === 0}
          onClick={() => updateSessions('sessions', onlyCurrentSession)}
        >
          Revoke all others
        </Button>
      }
    >
      <DataTable caption="Active sessions" columns={COLUMNS} minWidth={680} fixed>
        {sessions.map((session) => (
          <DataRow key={session.id}>
            <DataRowHeader>
              <span className="flex min-w-0 items-center gap-2.5">
                <span className="flex size-8 shrink-0 items-center justify-center rounded-md bg-surface-2 text-fg-3">
                  <Laptop aria-hidden className="size-4" />
                </span>
                <span className="min-w-0">
                  <span className="flex items-center gap-1.5 text-base text-fg">
                    <span className="truncate">{session.device}</span>
                    {session.current && (
                      <Pill tone="success" size="sm">
                        This device
                      </Pill>
                    )}
                  </span>
                  <span className="block truncate text-sm text-fg-3">
                    {session.browser} · {session.os} ·{' '}
                    <RelativeTime value={session.createdAt} prefix="signed in" />
                  </span>
                </span>
              </span>
            </DataRowHeader>
            <DataCell className="text-sm text-fg-2">
              <span className="font-mono">{session.ip}</span>{' '}
              <span className="text-fg-3">{session.location}</span>
            </DataCell>
            <DataCell className="text-sm text-fg-3">
              <RelativeTime value={session.lastSeenAt} />
            </DataCell>
            <DataCell align="end">
              <ReasonTooltip
                reason={
                  session.current ? 'Sign out of this device from the user menu instead.' : null
                }
              >
                <Button
                  size="sm"
                  variant="ghost"
                  aria-label={`Revoke ${session.device}`}
                  disabled={session.current}
                  onClick={() =>
                    updateSessions('sessions', (list) =>
                      list.filter((each) => each.id !== session.id),
                    )
                  }
                >
                  Revoke
                </Button>
              </ReasonTooltip>
            </DataCell>
          </DataRow>
        ))}
      </DataTable>
    </SettingsCard>
  );
}
