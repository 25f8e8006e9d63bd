import { EnvironmentKind, EnvironmentStatus } from '../../../core/vocabulary';
import { Pill, StatusDot } from '../../../kit';

export function EnvironmentDot({ status }: { status: string }) {
  return (
    <StatusDot
      tone={EnvironmentStatus.tone(status) ?? 'neutral'}
      pulse={status === 'deploying'}
      label={EnvironmentStatus.label(status) ?? status}
    />
  );
}

export function KindPill({ kind }: { kind: string }) {
  return (
    <Pill size="xs" tone="neutral">
      {EnvironmentKind.label(kind) ?? kind}
    </Pill>
  );
}
