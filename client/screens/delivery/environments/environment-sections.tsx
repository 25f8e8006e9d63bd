import { Badge, Skeleton, VirtualList, cx } from '../../../kit';
import { useIsNarrowWindow } from '../../../core/hooks';
import type { Environment } from '@vantor/contract';
import { EnvironmentKind } from '../../../core/vocabulary';
import { EnvironmentCard, type EnvironmentCardProps } from './environment-card';
import type { KindSection } from './environment-model';

/** Past this many cards a section scrolls inside a box and draws only the cards in view. */
const VIRTUAL_AFTER = 24;

/** The props of one environment's card. */
type CardPropsOf = (environment: Environment) => EnvironmentCardProps;

function SectionHeader({ label, count }: { label: string; count?: number }) {
  return (
    <h2 className="flex items-center gap-2 text-xs font-semibold tracking-wide text-fg-3 uppercase">
      {label.toUpperCase()}
      {count !== undefined && (
        <Badge size="xs" rounded>
          {count}
        </Badge>
      )}
    </h2>
  );
}

const GRID = 'grid grid-cols-1 gap-3 min-[1280px]:grid-cols-2';

function rowsOf<T>(items: readonly T[], perRow: number): T[][] {
  const rows: T[][] = [];
  for (let i = 0; i < items.length; i += perRow) rows.push(items.slice(i, i + perRow));
  return rows;
}

function VirtualSection({
  environments,
  renderCard,
}: {
  environments: readonly Environment[];
  renderCard: CardPropsOf;
}) {
  const narrow = useIsNarrowWindow();
  const rows = rowsOf(environments, narrow ? 1 : 2);
  return (
    <VirtualList
      items={rows}
      estimateSize={236}
      overscan={3}
      measure
      role="presentation"
      className="max-h-[70vh]"
      getItemKey={(row) => row.map((environment) => environment.id).join(' ')}
      renderItem={(row) => (
        <div className={cx('grid gap-3 pb-3', narrow ? 'grid-cols-1' : 'grid-cols-2')}>
          {row.map((environment) => (
            <EnvironmentCard key={environment.id} {...renderCard(environment)} />
          ))}
        </div>
      )}
    />
  );
}

export function EnvironmentSections({
  sections,
  renderCard,
}: {
  sections: readonly KindSection[];
  renderCard: CardPropsOf;
}) {
  return (
    <div className="flex flex-col gap-6">
      {sections.map((section) => (
        <section
          key={section.kind}
          aria-label={EnvironmentKind.label(section.kind)}
          className="flex flex-col gap-3"
        >
          <SectionHeader
            label={EnvironmentKind.label(section.kind)}
            count={section.environments.length}
          />
          {section.environments.length > VIRTUAL_AFTER ? (
            <VirtualSection environments={section.environments} renderCard={renderCard} />
          ) : (
            <div className={GRID}>
              {section.environments.map((environment) => (
                <EnvironmentCard key={environment.id} {...renderCard(environment)} />
              ))}
            </div>
          )}
        </section>
      ))}
    </div>
  );
}

export function EnvironmentSectionsSkeleton() {
  return (
    <div className="flex flex-col gap-6" aria-busy="true" aria-label="Loading environments">
      {['Production', 'Development'].map((label) => (
        <section key={label} className="flex flex-col gap-3">
          <SectionHeader label={label} />
          <div className={GRID}>
            {[0, 1].map((index) => (
              <div
                key={index}
                className="flex flex-col gap-3 rounded-panel border border-line bg-surface p-3.5"
              >
                <Skeleton className="h-4 w-1/2" />
                <Skeleton className="w-3/4" />
                <Skeleton className="h-7" />
                <Skeleton className="w-1/3" />
              </div>
            ))}
          </div>
        </section>
      ))}
    </div>
  );
}
